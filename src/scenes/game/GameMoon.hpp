#pragma once
// The moon in the "Game" scene: "Moon" with StandardMoonPrefab and its terrain (deep rock,
// ridges and surface segments, shown only while the camera is near the moon), the surface
// "Moon/MoonLand" (solid rock under the whole play area, the touchdown trigger tagged "MoonLand",
// StandardMoonLand and its boink), the two dust effects, and the landed moon vehicle's scenery
// "LandedMoonVehicle" (the vehicle's parts, its crane turned to the end of its turn, the lander
// marker "Lander" on its deck), drawn only once the vehicle has landed. Placements are in
// WorldLayout.hpp (world::game::moon).
//
// The live lander that the landing launches is StandardMoonLand::landerlive, a template the
// lander's own builder supplies; BuildMoon leaves it empty.

namespace oy {

class Scene;
class StandardMoonLand;

StandardMoonLand& BuildMoon(Scene& scene);

}  // namespace oy
