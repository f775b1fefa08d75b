#pragma once
// What the space station is made of: every part the two station build drones place, with its
// picture and its final pose in the station's own space (origin world::game::station::kCentre,
// the main truss along x), and where it waits in the stock. The station is laid out in rows:
// the main truss of 24 segments with the six bays' docking ports under it and the fuel pod
// between the middle bays, a row of modules and nodes along its top with a habitation stack,
// the turning wheel and the dish over the middle, two radiator masts, two solar wings of masts
// and array sections at its ends, antennas and the store pod at its left end. In build order the
// parts go to drone 1 and drone 2 by turns: 82 for drone 1, 81 for drone 2.
//
// Every final turn lies in [0, 180) degrees: a part waits in the stock unturned and turns one way
// (counter-clockwise) until it reaches its marker's rotation. A part waits at kStockScale of its
// final scale and grows into place.

#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class Scene;
class SceneObject;

enum class StationPartKind {
    Truss,
    Mast,
    Joint,
    Port,
    Hab,
    Lab,
    Node,
    Panel,
    Radiator,
    Antenna,
    Dish,
    Wheel,
    StorePod,
    FuelPod
};

struct StationPart {
    std::string name;
    StationPartKind kind;
    Vec2 at;      // final position in the station's space
    float angle;  // final turn, degrees
    Vec2 scale{1, 1};
};

inline constexpr int kStationDrone1Parts = 82;
inline constexpr int kStationDrone2Parts = 81;
// A part waits in the stock folded to this much of its final size.
inline constexpr float kStationStockScale = 0.85f;

// Every part in build order.
const std::vector<StationPart>& StationBuildOrder();
// The parts of drone 1 or 2 in the order it places them.
const std::vector<StationPart>& StationDroneParts(int drone);

// Where each part of drone 1 or 2 waits, in the station's space: columns filled bottom up from
// the stock region's lower left corner, in build order, each part unturned at kStationStockScale.
const std::vector<Vec2>& StationStockPlaces(int drone);

// The picture of a part of `kind`, one shared by every part of that kind.
ArtRef StationPartPicture(StationPartKind kind);
// The picture's extents at scale 1, unturned.
Vec2 StationPartSize(StationPartKind kind);
// The draw order of a part's picture (GameDrawOrder): frames and arrays behind modules.
int StationPartOrder(StationPartKind kind);

// A picture of `part` under `parent` (named after the part) at its final pose.
SceneObject& BuildStationPartPicture(Scene& scene, SceneObject& parent, const StationPart& part);

// The finished station as one picture: every part but the turning wheel at its final pose.
ArtRef FinishedStationPicture();

}  // namespace oy
