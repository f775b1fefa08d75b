#include "scenes/game/GameStation.hpp"

#include <string>
#include <vector>

#include "animations/SpaceStationAnime.hpp"
#include "platform/Scene.hpp"
#include "scenery/BlinkingLights.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/station/StationArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameStationParts.hpp"
#include "state/SceneNames.hpp"
#include "station/StandardSpaceStation.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {
namespace {

namespace station = world::game::station;
using world::MarkerObject;

// The drones' homes stand beside the waypoint, at its right: a drone back from the station
// reaches home at once and collects its next part from the stock.
constexpr Vec2 kHome1{station::kStationWaypoint.x + 1, station::kStationWaypoint.y - 0.8f};
constexpr Vec2 kHome2{station::kStationWaypoint.x + 1, station::kStationWaypoint.y + 0.8f};

// The finished station's navigation lamps, in its space: red on the left, green on the right,
// at the truss's ends, the wing tips, the radiator masts and over the dish.
struct LampPlace {
    Vec2 at;
    bool green;
    float offset;
};
constexpr LampPlace kLamps[] = {
    {{-24.2f, 1.1f}, false, 0}, {{24.2f, 1.1f}, true, 0},     {{-19, 12.8f}, false, 0.5f},
    {{19, 12.8f}, true, 0.5f},  {{-19, -12.8f}, false, 1.0f}, {{19, -12.8f}, true, 1.0f},
    {{0, 10.6f}, true, 1.5f},   {{-8.1f, 8.9f}, false, 1.5f}, {{8.1f, 8.9f}, true, 1.5f}};

SceneObject& Hidden(SceneObject& object) {
    object.SetActive(false);
    return object;
}

// One drone's parts in the stock under the station under construction, their markers at the
// parts' final poses beside them.
void DroneParts(Scene& scene, SceneObject& mover, SpaceStationAnime& anime, int drone) {
    const std::vector<StationPart>& parts = StationDroneParts(drone);
    const std::vector<Vec2>& stock = StationStockPlaces(drone);
    std::vector<ObjectHandle>& list =
        drone == 1 ? anime.drone1gameobjects : anime.drone2gameobjects;
    std::vector<ObjectHandle>& markers = drone == 1 ? anime.drone1stat : anime.drone2stat;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const StationPart& part = parts[i];
        SceneObject& picture = Hidden(BuildStationPartPicture(scene, mover, part));
        picture.transform.SetLocalEulerAngles({});
        picture.transform.SetLocalPosition({stock[i].x, stock[i].y, 0});
        picture.transform.SetLocalScale(
            {part.scale.x * kStationStockScale, part.scale.y * kStationStockScale, 1});
        SceneObject& marker = MarkerObject(scene, "Stat" + part.name, &mover, part.at, part.angle);
        marker.transform.SetLocalScale({part.scale.x, part.scale.y, 1});
        list.push_back(picture.Handle());
        markers.push_back(marker.Handle());
        anime.alldroneobjects.push_back(picture.Handle());
    }
}

// The finished station: the parts as one picture, the wheel turning round the central node and
// the navigation lamps blinking.
SceneObject& FinishedStation(Scene& scene) {
    SceneObject& full =
        Hidden(world::SpriteObject(scene, name::kSpaceStationFull, nullptr, station::kCentre,
                                   FinishedStationPicture(), draw::game::kSiteFrame));
    for (const StationPart& part : StationBuildOrder()) {
        if (part.kind != StationPartKind::Wheel) continue;
        SceneObject& wheel = BuildStationPartPicture(scene, full, part);
        StandardSpaceStation& turning = full.Add<StandardSpaceStation>();
        turning.centre = wheel.Handle();
        turning.audiofx = "GearMotor";
    }
    BlinkingLights& lights = full.Add<BlinkingLights>();
    for (const LampPlace& place : kLamps) {
        SceneObject& lamp =
            world::SpriteObject(scene, place.green ? "LampGreen" : "LampRed", &full, place.at,
                                StationArt::Lamp(place.green), draw::game::kSiteModules);
        lights.lamps.push_back({lamp.Handle(), place.offset});
    }
    return full;
}

}  // namespace

SceneObject& BuildStation(Scene& scene) {
    SceneObject& root = scene.CreateObject("SpaceStationAnime");
    SpaceStationAnime& anime = root.Add<SpaceStationAnime>();
    SceneObject& mover = MarkerObject(scene, "StationMover", &root, station::kCentre);
    anime.stationmover = mover.Handle();
    DroneParts(scene, mover, anime, 1);
    DroneParts(scene, mover, anime, 2);
    anime.dronepos1 = MarkerObject(scene, "StationDronePos1", &root, kHome1).Handle();
    anime.dronepos2 = MarkerObject(scene, "StationDronePos2", &root, kHome2).Handle();
    anime.interstatialpos =
        MarkerObject(scene, "StationWaypoint", &root, station::kStationWaypoint).Handle();
    if (SceneObject* drone = scene.FindByPath(name::kStationDrone1)) anime.drone1 = drone->Handle();
    if (SceneObject* drone = scene.FindByPath(name::kStationDrone2)) anime.drone2 = drone->Handle();
    SceneObject& full = FinishedStation(scene);
    anime.fullstation = full.Handle();
    if (auto* builder = scene.FindScript<StandardSpaceStationBuilder>()) {
        builder->spacestationfull = anime.fullstation;
    }
    return full;
}

}  // namespace oy
