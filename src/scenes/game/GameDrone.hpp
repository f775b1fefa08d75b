#pragma once
// The drone of the game scene, as the peak eject and a start in space create it: the template
// "CommandMod" (the drone renames itself "Drone0" on start, which the dashboard's duplicate check
// and the launch autopilot look for; its child "CommandMod", at the drone's origin, keeps the
// name the space autopilot finds, with the child "CommandMod/Inverse" turned half round). The
// root is tagged "Player" and carries the body with a solid collider, the separation hold, the
// flight model, the controls, the damage script, the landing control and the landing gear; below
// it the picture with its two landing legs ("DronePicture/LegMount/LeftLeg" and "RightLeg",
// folded under the hull until the gear is lowered), the gear motor's sound ("GearMotor", active
// while a leg moves), the parachute (hidden), the nine damage marks (hidden), the sixteen
// carried-payload pictures (hidden), the eight navigation thrusters and the main engine, each with
// a flame and a looping sound at its nozzle, and the docking box "PlayerDockingBox" at its nose
// (the top of the canopy), with a carried item riding just ahead of it. The box carries the docking
// script with its "Boink" and "Dock" sounds; it shows the carried pictures that the flight model
// hides.
//
// The mass and the force unit (StandardCommandModMover::kForceUnit) together set how the drone
// flies; the flight model multiplies every thrust factor by the force unit:
// - A mass of 1 and a force unit of 3.9 give 7.8 units/s^2 for a factor of 2 (the main engine at
//   full throttle in space, and every navigation thruster there): from rest the drone reaches the
//   speed cap of 40 in about 5 s, quick enough to cross the 3000 units to the build location yet
//   slow enough to stop where the player wants.
// - One physics tick (0.02 s) of navigation thrust in space changes the speed by 0.156, so the
//   autopilot's speed bands of 0.3-0.5 and 0.7-0.9 hold a creep with single-tick pulses.
// - In low air the main engine's factor 2.5 gives 9.75 against the gravity of 0.49 (scale 0.05):
//   the drone climbs off a pad at a fifth of the throttle. In high air, climbing, 0.5 at full
//   throttle gives 1.95 against 1.96 (scale 0.2): the drone can hold but not climb there on the
//   main engine, and sinks back towards the sea if the player does not reach space above 1000.
// - Angular drag 100 stops any spin from a knock at once: the drone only turns by the turn
//   thrusters, at 75 degrees per second at full condition.

#include "platform/Template.hpp"

namespace oy {

namespace drone {

inline constexpr float kMass = 1.0f;
inline constexpr float kAngularDrag = 100.0f;

}  // namespace drone

// The drone, as the peak eject and a start in space create it.
Template DroneTemplate();

}  // namespace oy
