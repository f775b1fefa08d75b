#pragma once
// The developer's debug log: diagnostics and refused settings ("Master volume out of scope").
// In the program every line goes to standard error; tests read the lines back instead.
// Everything the player is told goes to the game's system log, never here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace oy {

class DebugLog {
  public:
    // Appends one line (no line feed needed) and echoes it to standard error when enabled.
    static void Write(std::string_view line);

    // The lines written since the last Clear(), oldest first; at most kKeptLines are kept.
    static const std::vector<std::string>& Lines();
    static bool Contains(std::string_view text);
    static void Clear();

    // Standard error echo: on in the program, off in tests.
    static void SetEcho(bool echo);

    static constexpr std::size_t kKeptLines = 1000;
};

}  // namespace oy
