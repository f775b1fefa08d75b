/*
 * Logs each missing name once by remembering it in a list that Report searches before it writes.
 */
#include "platform/MissingReport.hpp"

#include <algorithm>

#include "platform/DebugLog.hpp"

namespace oy {

bool MissingReport::WasReported(std::string_view what) const {
    return std::find(reported_.begin(), reported_.end(), what) != reported_.end();
}

void MissingReport::Report(std::string_view what) {
    if (WasReported(what)) return;
    // Stored as an owned copy, since the caller's view may expire.
    reported_.emplace_back(what);
    DebugLog::Write(owner_ + ": no " + std::string(what) +
                    " in this scene; the steps that need it are skipped");
}

}  // namespace oy
