#pragma once
// The rocket of the game scene: the flying rocket's template ("Rocket", with the
// picture root "RedesignedRocket" that other scripts look up, holding the rocket's picture in
// its parts (RocketPicture, the same the transporter carries before the flying rocket exists),
// its body, flight and separation scripts, flames, embers, smoke, air streaks and sounds). The
// drone it carries is GameDrone's.
//
// The rocket's numbers, chosen so that a player who keeps the launch stress bar up reaches the
// height where the peak can be ejected (camera above 1000 with stage 2 burnt out) and clears
// the last gravity band (1500) before stage 2 runs dry:
// - Thrust is 20 along the rocket's axis and the speed is capped at 30 a component. A mass of
//   1.5 gives 13.3 of thrust acceleration against 7.8 of gravity near the ground (scale 0.8):
//   a slow, heavy lift-off that reaches the cap about 6 s after release, some 90 units up.
// - Each stage burns for 28 s (1400 units at one a tick). Stage 1's eject unlocks near height
//   700 and it burns out near 760; while the rocket coasts, gravity (scale 0.5 there) takes
//   about 5 units a second off the climb, so the player has some six seconds to drop it before
//   the rocket would start falling (which aborts the launch). Stage 2 climbs back to the cap
//   within two seconds and burns out near height 1550 still climbing at 30, and coasts on.
// - Linear drag is small (0.02): the cap, not the drag, sets the climbing speed, but a burnt-out
//   rocket slows down, coasting about 1500 units further at most, so the freed drone can catch
//   its payload (it would be lost past x = 3200). The angular drag stops any spin once the
//   slider no longer turns the rocket (above 1500). While the autopilot is on the rocket
//   coasts in space without the linear drag: the autopilot's docking lets the drone drift back
//   onto a payload that keeps its speed (StandardRocketMovement::CoastUnderAutopilot).

#include "platform/Template.hpp"

namespace oy {

namespace rocket {

inline constexpr float kMass = 1.5f;
inline constexpr float kLinearDrag = 0.02f;
inline constexpr float kAngularDrag = 5.0f;

}  // namespace rocket

// The flying rocket, as the launch panel creates it on the pad.
Template RocketTemplate();

}  // namespace oy
