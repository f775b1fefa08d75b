/*
 * Maps bay numbers 1 to 6 onto the blackboard, either as a character of the state string or as a
 * reference to a separate int; neither method updates the other's value.
 */
#include "state/DroneStateString.hpp"

#include <cassert>
#include <string>

#include "platform/DebugLog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

bool DroneStateString::SetBay(int n, char digit) {
    std::string& state = S::dronestate;
    if (state.size() != kBays || n < 1 || n > kBays) {
        DebugLog::Write("issue here " + std::to_string(state.size()));
        return false;
    }
    // Bay 3 with '1' turns "000000" into "001000".
    state[static_cast<std::size_t>(n - 1)] = digit;
    PlayerPrefsManager::SetDroneState(state);
    return true;
}

int& DroneStateString::Stated(int n) {
    // Callers must keep n within 1 to 6, since the assertion is not compiled in when NDEBUG is
    // defined.
    assert(n >= 1 && n <= kBays);
    int* bays[kBays] = {&S::stated1, &S::stated2, &S::stated3,
                        &S::stated4, &S::stated5, &S::stated6};
    return *bays[n - 1];
}

}  // namespace oy
