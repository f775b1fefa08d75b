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
// The flight, docking and damage scripts come with the moon mission; the template has none yet,
// so the vehicle stands still where it is created.

#include "platform/Template.hpp"

namespace oy {

namespace moonvehicle {
// A heavy craft: ten drones' worth, so a drone bumping it barely moves it.
inline constexpr float kMass = 10.0f;
// Some drag, so a vehicle nudged by a bump settles again.
inline constexpr float kLinearDrag = 0.5f;
inline constexpr float kAngularDrag = 2.0f;
inline constexpr int kDamageMarkers = 9;
}  // namespace moonvehicle

Template MoonVehicleTemplate();

}  // namespace oy
