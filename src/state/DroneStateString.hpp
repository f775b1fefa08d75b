#pragma once
// The station's six drone bays as the drone state string (`dronestate`, one character per bay,
// bay 1 first) and the six bay values `stated1` to `stated6`. A docking writes "1" for its bay,
// a launch "0"; the rewritten string is stored at once. The load-time repair of the blackboard
// keeps the string six characters long; a rewrite of any other length changes nothing and
// writes "issue here" to the debug log.

namespace oy {

class DroneStateString {
  public:
    static constexpr int kBays = 6;

    // Character n (1 to 6) of `dronestate` replaced by `digit`, kept and stored. False (and the
    // debug line) when the string is not six characters long or n is not a bay.
    static bool SetBay(int n, char digit);
    // The bay value `stated`n (n 1 to 6).
    static int& Stated(int n);
};

}  // namespace oy
