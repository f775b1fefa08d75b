#include "scenes/game/GameMoonlanderBuild.hpp"

#include <algorithm>
#include <vector>

#include "animations/MoonlanderAnime.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "scenes/game/GameMoonVehicle.hpp"
#include "scenes/game/GameMoonlanderParts.hpp"
#include "state/StandardGameManager.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {
namespace {

namespace layout = world::game::moonvehicle;
using world::MarkerObject;

// The stock's next free place: columns filled from the band's foot upwards, left to right.
struct StockCursor {
    float x = layout::kStockFrom.x;
    float y = layout::kStockFrom.y;
    float widest = 0;

    // The centre of the next place for a part of `extent`, moving on to a new column when the
    // part would stand above the band.
    Vec2 Take(Vec2 extent) {
        if (y + extent.y > layout::kStockTo.y && y > layout::kStockFrom.y) NextColumn();
        const Vec2 at{x + extent.x / 2, y + extent.y / 2};
        y += extent.y + layout::kStockGap;
        widest = std::max(widest, extent.x);
        return at;
    }
    void NextColumn() {
        x += widest + layout::kStockGap;
        y = layout::kStockFrom.y;
        widest = 0;
    }
};

// One drone's parts waiting at the stock, unturned and folded, with their markers at the parts'
// final poses, all under the vehicle under construction; returns the drone's home, in the middle
// of its columns at the waypoint's height.
Vec2 StockAndMarkers(Scene& scene, SceneObject& mover, MoonlanderAnime& anime, int drone,
                     StockCursor& stock) {
    auto& parts = drone == 1 ? anime.drone1gameobjects : anime.drone2gameobjects;
    auto& markers = drone == 1 ? anime.drone1stat : anime.drone2stat;
    const Vec2 origin = layout::kOrigin;
    const float from = stock.x;
    for (const MoonPart* part : MoonDroneParts(drone)) {
        const Vec2 scale = part->scale * layout::kStockScale;
        const Vec2 size = MoonPartSize(part->kind);
        const Vec2 at = stock.Take({size.x * scale.x, size.y * scale.y});
        SceneObject& picture = BuildMoonPartPicture(scene, mover, *part);
        picture.transform.SetLocalEulerAngles({});
        picture.transform.SetLocalPosition({at.x - origin.x, at.y - origin.y, 0});
        picture.transform.SetLocalScale({scale.x, scale.y, 1});
        SceneObject& marker = MarkerObject(scene, "stat" + part->name, &mover, part->at, part->angle);
        marker.transform.SetLocalScale({part->scale.x, part->scale.y, 1});
        parts.push_back(picture.Handle());
        markers.push_back(marker.Handle());
        anime.alldroneobjects.push_back(picture.Handle());
    }
    const float to = stock.x + stock.widest;
    stock.NextColumn();
    return {(from + to) / 2, layout::kWaypoint.y};
}

ObjectHandle FindObject(const Scene& scene, std::string_view name) {
    SceneObject* object = scene.FindByName(name);
    return object ? object->Handle() : ObjectHandle{};
}

}  // namespace

void BuildMoonlanderBuild(Scene& scene) {
    SceneObject& root = scene.CreateObject("MoonlanderAnime");
    MoonlanderAnime& anime = root.Add<MoonlanderAnime>();
    SceneObject& mover = MarkerObject(scene, "MoonlanderMover", &root, layout::kOrigin);
    anime.moonlandermover = mover.Handle();
    StockCursor stock;
    const Vec2 home1 = StockAndMarkers(scene, mover, anime, 1, stock);
    const Vec2 home2 = StockAndMarkers(scene, mover, anime, 2, stock);
    anime.dronepos1 = MarkerObject(scene, "MoonDronePos1", &root, home1).Handle();
    anime.dronepos2 = MarkerObject(scene, "MoonDronePos2", &root, home2).Handle();
    anime.interstatialpos =
        MarkerObject(scene, "InterstatialPos", &root, layout::kWaypoint).Handle();
    anime.drone1 = FindObject(scene, "StationDrone1");
    anime.drone2 = FindObject(scene, "StationDrone2");

    SceneObject& inplace = world::SpriteObject(scene, "MoonlanderInPlace", nullptr, layout::kOrigin,
                                               MoonVehiclePicture(true),
                                               draw::game::kMoonVehicleFittings);
    inplace.SetActive(false);
    anime.moonlanderinplace = inplace.Handle();
    anime.moonlanderprefab = MoonVehicleTemplate();

    if (auto* manager = scene.FindScript<StandardGameManager>()) {
        manager->moonlanderinplace = inplace.Handle();
        manager->moonlanderprefab = anime.moonlanderprefab;
        manager->moonvehicle = anime.moonlanderprefab;
    }
    if (auto* builder = scene.FindScript<StandardSpaceStationBuilder>()) {
        builder->moonlanderfull = inplace.Handle();
    }
}

}  // namespace oy
