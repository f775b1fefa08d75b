#pragma once
// The space station's assembly above the construction pod in the "Game" scene: the station
// build script with both drones' parts waiting in the stock right of the station (under the
// station under construction, "StationMover"), their markers at the parts' final poses, the
// waypoint between the station and the stock with the drones' homes beside it, and the finished
// station ("SpaceStationFull": the parts as one picture, its turning wheel and its blinking
// navigation lamps), which the station builder also shows at scene start once the station is
// complete. The drones are the build site's "StationDrone1" and "StationDrone2". Placements are in
// WorldLayout.hpp (world::game::station); what each part is and where it goes is
// GameStationParts.
//
// Build it after the build site: it takes the site's drones and hands the finished station to
// the site's builder.

namespace oy {

class Scene;
class SceneObject;

// Returns the finished station, under which its bays are built.
SceneObject& BuildStation(Scene& scene);

}  // namespace oy
