#pragma once
// What the moon vehicle is made of: every part the two station build drones carry to it, with
// its picture and its final pose in the vehicle's own space (origin at the place the live
// vehicle is created, StandardGameManager::kMoonlanderSpawn, y up). The lander stage is a box
// of foil panels in a steel frame with its tanks in front, engines and a skirt under it, four
// legs with shock struts and foot pads, thruster quads and radiators at its sides; on its deck
// the lander sits in its cradle with the docking box for the drone on top, the crane beside it.
// MoonlanderAnime carries the parts from the stock to these poses; the finished vehicle (scenery
// and the live vehicle's picture) is the same pictures stamped at them.
//
// Drone 1 places 73 parts and drone 2 72: the vehicle's 145 parts in build order (from the feet
// up), taken in turn. Every final turn lies in [0, 180) degrees: a part waits at the stock
// unturned and turns counter-clockwise until it reaches its marker's rotation.

#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class Scene;
class SceneObject;

enum class MoonPartKind {
    Panel,
    Beam,
    Tank,
    Bell,
    Hub,
    Shock,
    Foot,
    Quad,
    Radiator,
    Skirt,
    Light,
    Mast,
    Cabin,
    Dish,
    Solar,
    DockingBox,
    Arm,
    Hook,
    Sign
};

struct MoonPart {
    std::string name;  // unique in the vehicle
    MoonPartKind kind;
    Vec2 at;      // final position in the vehicle's space
    float angle;  // final turn, degrees
    Vec2 scale{1, 1};
};

inline constexpr int kMoonDrone1Parts = 73;
inline constexpr int kMoonDrone2Parts = 72;

// Every part in build order, and drone 1's (1) or drone 2's (2) share of them in its order.
const std::vector<MoonPart>& MoonVehicleParts();
std::vector<const MoonPart*> MoonDroneParts(int drone);

// The picture of a part of `kind`, one shared by every part of that kind while any shows it.
ArtRef MoonPartPicture(MoonPartKind kind);
// The picture's extents at scale 1, unturned.
Vec2 MoonPartSize(MoonPartKind kind);
// The draw order of a part's picture: panels behind the frame, fittings in front of both.
int MoonPartOrder(MoonPartKind kind);

// The whole vehicle stamped into one picture at the parts' final poses, or without the parts
// the live vehicle draws on their own (its crane arm and hook, which the crane moves).
ArtRef MoonVehiclePicture(bool withCrane);
// Whether a part belongs to the crane (drawn on its own on the live vehicle).
bool IsCranePart(const MoonPart& part);
// The crane's pivot and the docking box's centre, in the vehicle's space.
Vec2 MoonCranePivot();
Vec2 MoonDockingBoxAt();

// A picture of `part` under `parent` (named after the part) at its final pose.
SceneObject& BuildMoonPartPicture(Scene& scene, SceneObject& parent, const MoonPart& part);

}  // namespace oy
