/*
 * Scans the reason flags, stopping at the first one set.
 */
#include "platform/PauseState.hpp"

namespace oy {

bool PauseState::IsPaused() const {
    for (bool on : reasons_) {
        if (on) return true;
    }
    return false;
}

}  // namespace oy
