#pragma once
// The lander's template (LanderTemplate()), from which the moon landing launches the lander off
// the landed vehicle. The root, named "StandardLander" on creation (the template's name) and
// tagged "Player" (it is the flown craft), carries the lander's picture (the same pieces as the
// lander seated in the moon vehicle's cradle), a dynamic body without gravity, a solid shape and
// a trigger over the lander that hears what it touches (StandardLanderCollission), the damage
// markers "Damage1" to "Damage9" (StandardLanderDamage) and, on the cabin's roof, the docking
// probe "DockingProbe" (a trigger, StandardLanderCollider) that docks with a moon vehicle. The
// root also carries the flight model and the controls (StandardLanderMovement,
// StandardLandardTriggerInputs), flown while no moon vehicle is docked; the eight navigation
// thrusters ("Top1Thruster" ... "TopRightThruster", on the two quads) and the main engine
// ("MainEngine", under the bell) have one flame each and a looping sound.
// Units are world units, y up, origin at the cabin's centre.
//
// The mass, the drags and the flight model's force unit (MoonCraftMovement::kForceUnit, 9.8)
// together set how the lander flies:
// - A mass of 2.5 gives 3.92 units/s^2 per unit of thrust factor, the drone's 3.9: the same
//   dashboard buttons and keys fly it as they fly the drone (the navigation thrusters nudge at
//   3.9, the main engine at full throttle climbs at 7.8).
// - Launched off the landed vehicle with the main engine at 0.8 (factor 1.6, 6.3) against the
//   moon's pull of 0.49 (gravity scale -0.05), it leaves at 5.8 units/s^2: about 45 units away
//   from the moon in the 4 s before the game is over, clear of the vehicle in the first second.
//   The lowest step near the moon (0.2, 1.6) still lifts it: the lander cannot land, which it
//   never has to.
// - A linear drag of 0.01, as the vehicle's, hardly slows it.
// - An angular drag of 100, as the drone's, stops a spin from a knock at once: it turns only by
//   its turn thrusters, at 75 degrees per second at full condition.

#include "platform/Template.hpp"

namespace oy {

namespace lander {
// See above for how these make it fly.
inline constexpr float kMass = 2.5f;
inline constexpr float kLinearDrag = 0.01f;
inline constexpr float kAngularDrag = 100.0f;
}  // namespace lander

Template LanderTemplate();

}  // namespace oy
