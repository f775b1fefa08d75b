#pragma once
// The moon vehicle's docking and damage parts, added to the vehicle's template by its builder
// (one call at the end of its build): a trigger over the stage that hears what the vehicle
// touches (StandardMoonVehicleCollision, with the damage markers "Damage1" to "Damage9" the
// builder made), a second trigger round the gear ("DockedCollider",
// StandardMoonVehicleDockedCollision), the drone as shown mounted on the docking box
// ("MountedDrone", hidden until docked) and the crane's sliding part ("CraneSlide", carrying the
// arm and hook pictures) with its motor sound ("CraneMotor", active while the crane turns),
// moved by StandardMoonVehicleDockLaunch. Units are the vehicle's own (world units, y up).

namespace oy {

class SceneObject;

void AddMoonVehicleDocking(SceneObject& root);

}  // namespace oy
