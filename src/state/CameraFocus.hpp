#pragma once
// The values of the blackboard's `camerafocus`: what the main camera follows, and so which
// vehicle the read-outs, the backdrops, the signal and the autopilot describe. Any other value
// makes the camera hold still.

namespace oy::focus {

inline constexpr int kLander = 1;     // the lander or the moon vehicle (landerx, landery)
inline constexpr int kLaunchPad = 2;  // the pad object "LaunchReload"
inline constexpr int kRocket = 3;     // rocketx, rockety
inline constexpr int kDrone = 4;      // cmdmodx, cmdmody

}  // namespace oy::focus
