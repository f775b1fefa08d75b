#pragma once
// What the tanks hold when full, in the game's fuel units: one unit burns per physics tick of
// thrust. The gauges read full at these values, the pad fills to them and a drone started in
// space gets them.

namespace oy::tank {

inline constexpr int kRocketStage = 1400;  // each of the rocket's two stages
inline constexpr int kMainEngine = 10000;  // the drone's main engine (multilandermainenginefuel)
inline constexpr int kThrusters = 15000;   // its navigation thrusters (navigationalThrustersfuel)
inline constexpr int kFuelPod = 50000;     // the station's construction fuel pod (fuelpodfuel)

}  // namespace oy::tank
