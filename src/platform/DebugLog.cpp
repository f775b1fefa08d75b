/*
 * Keeps recent lines in one process-wide buffer and, while echo is on, also prints each to
 * standard error. Clearing the buffer leaves the echo setting alone.
 */
#include "platform/DebugLog.hpp"

#include <cstdio>

namespace oy {
namespace {

struct LogState {
    std::vector<std::string> lines;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void DebugLog::Write(std::string_view line) {
    LogState& state = State();
    if (state.echo) {
        // A string_view need not end in a zero byte, so the length is passed explicitly.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    // At 1000 lines the oldest goes first, leaving 999 before the new one is added.
    if (state.lines.size() >= kKeptLines) state.lines.erase(state.lines.begin());
    state.lines.emplace_back(line);
}

const std::vector<std::string>& DebugLog::Lines() {
    return State().lines;
}

bool DebugLog::Contains(std::string_view text) {
    for (const std::string& line : State().lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void DebugLog::Clear() {
    State().lines.clear();
}

void DebugLog::SetEcho(bool echo) {
    State().echo = echo;
}

}  // namespace oy
