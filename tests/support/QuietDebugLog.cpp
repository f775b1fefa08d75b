// Tests read the debug log back instead of seeing it on standard error.

#include "platform/DebugLog.hpp"

namespace {

const bool kQuiet = [] {
    oy::DebugLog::SetEcho(false);
    return true;
}();

}  // namespace
