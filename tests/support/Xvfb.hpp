#pragma once
// A virtual X server (Xvfb) of the test's own, so the game can open its real window without a
// screen: started on the first free display number from 90 upward (neither its socket in
// /tmp/.X11-unix nor its lock file /tmp/.X<N>-lock present), with one 1280x800 screen of 24-bit
// colour and no TCP listener. Start() returns once the server accepts connections: Xvfb writes
// its display number to a pipe (-displayfd) when it is ready. A server that loses the race for a
// number to another one started at the same moment exits, and the next number is tried.
// The server is stopped when the value goes.

#include <sys/types.h>

#include <string>

#include "support/RunProgram.hpp"

namespace oy::test {

class Xvfb {
  public:
    Xvfb() = default;
    ~Xvfb();
    Xvfb(const Xvfb&) = delete;
    Xvfb& operator=(const Xvfb&) = delete;

    // Starts the server (`executable` is a path, or a name on PATH). False with `error` set,
    // including what Xvfb printed, when no server could be started.
    bool Start(const std::string& executable, std::string& error);
    void Stop();

    // ":93", for DISPLAY.
    const std::string& Display() const { return display_; }

  private:
    // Starts one server on display `number`: 1 ready, 0 that number turned out to be taken,
    // -1 the server could not be started at all.
    int TryDisplay(const std::string& executable, int number, std::string& error);

    TempFolder logs_;
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace oy::test
