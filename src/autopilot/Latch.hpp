#pragma once
// A latch: a pair of integers that lets a reaction happen once on the first tick its condition
// holds, and re-arms it when the condition stops holding. The first value (`held`) is 1 while the
// condition holds; the second (`due`) is 1 while the reaction is still due. The autopilot keeps
// its latches as named integer pairs (int1/int2, payloadint1/payloadint2, ...), so the helper
// works on the two fields in place.

namespace oy::latch {

// One tick of a latch: true when the reaction is to fire now.
inline bool Fire(int& held, int& due, bool condition) {
    if (!condition) {
        held = 0;
        due = 1;
        return false;
    }
    held = 1;
    if (due != 1) return false;
    due = 0;
    return true;
}

// Back to waiting for the condition, as at scene start.
inline void Arm(int& held, int& due) {
    held = 0;
    due = 1;
}

}  // namespace oy::latch
