#pragma once
// --log: every line the game writes to its system log is also printed to standard output as it
// is written, so a headless run can be followed or checked from outside.

#include <string_view>

namespace oy {

class LogEcho {
  public:
    static void SetEnabled(bool enabled);
    static bool Enabled();
    // Prints the line when enabled, as one line of standard output.
    static void Line(std::string_view text);
};

}  // namespace oy
