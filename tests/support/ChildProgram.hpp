#pragma once
// A program started in the background with extra environment variables (DISPLAY for a program
// drawn on a test's own X server), for tests that act on it while it runs. Its standard output
// and error go to files and are read when it has ended. The destructor kills a program that is
// still running, so a failed test leaves no process behind.
//
// RunWithEnvironment runs one to the end, with a deadline after which it is killed.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "support/RunProgram.hpp"

namespace oy::test {

// Variables set (or replaced) in the child's copy of this process's environment.
using Environment = std::map<std::string, std::string>;

class ChildProgram {
  public:
    ChildProgram() = default;
    ~ChildProgram();
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;

    // `program` is a path or a name looked up on PATH. False when it could not be started.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const Environment& environment = {});

    bool IsRunning();
    // Waits for the program to end; false when it is still running after `limit`.
    bool WaitFor(std::chrono::milliseconds limit);
    // Ends it at once (SIGKILL) and reaps it.
    void Kill();

    // Once it has ended: the exit status (-1 when killed by a signal) and what it printed.
    int Status() const { return status_; }
    std::string Out() const;
    std::string Err() const;

  private:
    void Reaped(int waitStatus);

    TempFolder capture_;
    pid_t pid_ = -1;
    int status_ = -1;
};

// Runs a program to its end; one still running after `limit` is killed (status -1).
ProgramRun RunWithEnvironment(const std::string& program, const std::vector<std::string>& args,
                              const Environment& environment,
                              std::chrono::milliseconds limit = std::chrono::seconds(10));

// The full path of an executable found on PATH, or "" when there is none.
std::string FindOnPath(const std::string& name);

}  // namespace oy::test
