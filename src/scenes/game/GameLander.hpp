#pragma once
// The lander's template (LanderTemplate()), from which the moon landing launches the lander off
// the landed vehicle. The root, named "StandardLander" on creation (the template's name) and
// tagged "Player" (it is the flown craft), carries the lander's picture (the same pieces as the
// lander seated in the moon vehicle's cradle), a dynamic body without gravity, a solid shape and
// a trigger over the lander that hears what it touches (StandardLanderCollission), the damage
// markers "Damage1" to "Damage9" (StandardLanderDamage) and, on the cabin's roof, the docking
// probe "DockingProbe" (a trigger, StandardLanderCollider) that docks with a moon vehicle.
// Units are world units, y up, origin at the cabin's centre.

#include "platform/Template.hpp"

namespace oy {

namespace lander {
// A tenth of the moon vehicle: a drone's weight, so the drone's thrust moves it alike.
inline constexpr float kMass = 1.0f;
inline constexpr float kAngularDrag = 2.0f;
}  // namespace lander

Template LanderTemplate();

}  // namespace oy
