#pragma once
// The recovery team in the game scene: recovery zone 1 (a marked pad on the apron under
// "EarthTarget") with helicopter 1 on the helipad of its hangar right of the launch site, the
// recovery ship out at sea with zone 2 on its landing deck (under "EarthTarget2") and helicopter
// 2 on its bridge's helipad, the floating dry dock where helicopter 2 comes home, and the two
// zones' skip buttons on the dashboard. Each helicopter has its rotor, its "Rotor" sound, its
// hook and its base's collider (the hangar, the ship's bridge); the ship's deck is solid so a
// landed drone stands on it. Every placement is in WorldLayout.hpp (world::game::recovery).
//
// A skip button sends its helicopter home at once: the next physics tick stores the progress
// and reloads the scene on the launch pad, as the helicopter's own homecoming does. The landing
// has already stored the progress, so skipping loses nothing but the flight.

namespace oy {

class Scene;
class SceneObject;

// `dashboard` is "Canvas/Dashboard", which receives the skip buttons.
void BuildRecovery(Scene& scene, SceneObject& dashboard);

}  // namespace oy
