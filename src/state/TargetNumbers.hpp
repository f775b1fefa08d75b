#pragma once
// The navigation target numbers: the values 1 to 16 of the blackboard's `dashindicatortarget`,
// chosen with the dashboard's target buttons and set directly by the launch panel and the
// docking. A number outside 1 to 16 leaves the last target position in use.

namespace oy::target {

inline constexpr int kEarth = 1;    // "EarthTarget", or "EarthTarget2" after an abort
inline constexpr int kMoon = 2;     // "MoonTarget"
inline constexpr int kStation = 3;  // the space station (selected at every scene start)
// Satellites 1 to 10 are the numbers 4 to 13.
inline constexpr int kSatellite1 = 4;
inline constexpr int kSatellites = 10;
inline constexpr int kTelescope1 = 14;
inline constexpr int kTelescope2 = 15;
inline constexpr int kMinistation = 16;
inline constexpr int kCount = 16;

// The number of satellite n (1 to 10).
constexpr int Satellite(int n) {
    return kSatellite1 + n - 1;
}

static_assert(Satellite(kSatellites) == 13 && kTelescope1 == Satellite(kSatellites) + 1);

}  // namespace oy::target
