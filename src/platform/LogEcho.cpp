#include "platform/LogEcho.hpp"

#include <cstdio>

namespace oy {
namespace {
bool g_enabled = false;
}  // namespace

void LogEcho::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
bool LogEcho::Enabled() {
    return g_enabled;
}

void LogEcho::Line(std::string_view text) {
    if (!g_enabled) return;
    // The system log ends its lines with "\n\r"; a terminal wants one plain line feed.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace oy
