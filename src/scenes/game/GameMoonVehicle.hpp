#pragma once
// The live moon vehicle's template (MoonVehicleTemplate()), created by the moonlander build when
// the assembly is done and by the game flow when a game starts with it built. The root, named
// "MoonVehicle" on creation (the template's name), carries the vehicle's picture without its
// crane, a dynamic physics body without gravity (at the station's height nothing pulls) and
// solid shapes over the stage, the gear and the lander on its deck; its children are the
// crane's pivot "CraneCentre" with the sliding "CraneArm" and its hook, the docking box
// "DockingBox" (a trigger tagged "MoonVehicleDockBox", which the drone's docking box docks with)
// and the damage markers "Damage1" to "Damage9", hidden until the vehicle is hit.
//
// The root also carries the flight model and the controls (StandardMoonVehicleMovement,
// StandardMoonVehicleTriggeredInputs), which stay idle until the drone docks; the eight
// navigation thrusters ("Top1Thruster" ... "TopRightThruster", in the corner quads) have three
// jets each and the main engine ("MainEngine", under the bells) five, each with a looping sound.
//
// The mass, the drag and the flight model's force unit (StandardMoonVehicleMovement::kForceUnit,
// 9.8) together set how the vehicle flies:
// - A mass of 10 gives 0.98 units/s^2 per unit of thrust factor: the main engine at full
//   throttle (factor 2) climbs at 1.96, reaching the speed cap of 40 in about 20 s, so the 5000
//   units from the station to the moon take two to three minutes. The main engine burns a unit a
//   tick at any throttle: a run to speed and a coast most of the way leave fuel for the landing.
//   The navigation thrusters (factor 1) nudge at 0.98, so the player can stop where wanted.
// - Near the moon the moon pulls at 0.49 (gravity scale -0.05) and the flight model keeps the
//   throttle at least at 0.2, which pushes back at 0.39: at the lowest step the vehicle still
//   sinks onto the moon, and one step more (0.4, 0.78) brakes it. A lighter vehicle would be
//   pushed away from the moon at the lowest step and could never land.
// - A linear drag of 0.01 hardly slows the flight (a coast at 40 loses a third of its speed in
//   40 s), holds a descent at the lowest step to about 10 units/s, and lets a vehicle nudged by
//   the drone before docking come to rest again.
// - An angular drag of 20 stops a spin from a knock quickly: the vehicle turns only by its turn
//   thrusters, at 20 degrees per second at full condition.

#include "platform/Template.hpp"

namespace oy {

namespace moonvehicle {
// Ten drones' worth, so a drone bumping it barely moves it; see above for how it flies.
inline constexpr float kMass = 10.0f;
inline constexpr float kLinearDrag = 0.01f;
inline constexpr float kAngularDrag = 20.0f;
inline constexpr int kDamageMarkers = 9;
}  // namespace moonvehicle

Template MoonVehicleTemplate();

}  // namespace oy
