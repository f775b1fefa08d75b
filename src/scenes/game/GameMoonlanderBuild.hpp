#pragma once
// The moon vehicle's assembly in the "Game" scene: MoonlanderAnime on an object of its own with
// the vehicle under construction (its parts waiting at the stock, their markers at the parts'
// final poses), the waypoint and the drones' homes, the two station build drones
// ("StationDrone1", "StationDrone2" of the build site, which the station build uses first), the
// finished vehicle as scenery and the live vehicle's template. The scenery and the template are
// also the game manager's (moonlanderinplace, moonlanderprefab, moonvehicle) and the station
// builder's (moonlanderfull). Every placement is in WorldLayout.hpp (world::game::moonvehicle);
// what each part is and where it goes on the vehicle is GameMoonlanderParts.
//
// Build it after the build site (it takes the build drones and the station builder from there)
// and after the game flow's objects.

namespace oy {

class Scene;

void BuildMoonlanderBuild(Scene& scene);

}  // namespace oy
