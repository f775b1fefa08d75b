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

// The stock's next free place: columns filled from their foot upwards, from the waypoint
// leftwards; a column right of the pod's docking box starts lower.
struct StockCursor {
    float right = layout::kStockTo.x;
    float y = Foot(layout::kStockTo.x);
    float widest = 0;

    static float Foot(float x) {
        return x > layout::kStockLowFromX ? layout::kStockLowY : layout::kStockFrom.y;
    }
    // The centre of the next place for a part of `extent`, moving on to a new column when the
    // part would stand above the stock's top.
    Vec2 Take(Vec2 extent) {
        if (y + extent.y > layout::kStockTo.y && widest > 0) NextColumn();
        widest = std::max(widest, extent.x);
        const Vec2 at{right - extent.x / 2, y + extent.y / 2};
        y += extent.y + layout::kStockGap;
        return at;
    }
    void NextColumn() {
        right -= widest + layout::kStockGap;
        y = Foot(right);
        widest = 0;
    }
};

// Every part waiting at the stock, unturned and folded, in build order (the drones' lists
// taken in turn), with its marker at its final pose, all under the vehicle under construction.
void StockAndMarkers(Scene& scene, SceneObject& mover, MoonlanderAnime& anime) {
    const Vec2 origin = layout::kOrigin;
    StockCursor stock;
    const std::vector<const MoonPart*> lists[] = {MoonDroneParts(1), MoonDroneParts(2)};
    for (std::size_t i = 0; i < lists[0].size() + lists[1].size(); ++i) {
        const std::size_t drone = i % 2;
        const MoonPart* part = lists[drone][i / 2];
        const Vec2 scale = part->scale * layout::kStockScale;
        const Vec2 size = MoonPartSize(part->kind);
        const Vec2 at = stock.Take({size.x * scale.x, size.y * scale.y});
        SceneObject& picture = BuildMoonPartPicture(scene, mover, *part);
        picture.transform.SetLocalEulerAngles({});
        picture.transform.SetLocalPosition({at.x - origin.x, at.y - origin.y, 0});
        picture.transform.SetLocalScale({scale.x, scale.y, 1});
        SceneObject& marker =
            MarkerObject(scene, "stat" + part->name, &mover, part->at, part->angle);
        marker.transform.SetLocalScale({part->scale.x, part->scale.y, 1});
        (drone == 0 ? anime.drone1gameobjects : anime.drone2gameobjects)
            .push_back(picture.Handle());
        (drone == 0 ? anime.drone1stat : anime.drone2stat).push_back(marker.Handle());
        anime.alldroneobjects.push_back(picture.Handle());
    }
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
    StockAndMarkers(scene, mover, anime);
    const Vec2 wp = layout::kWaypoint;
    anime.dronepos1 =
        MarkerObject(scene, "MoonDronePos1", &root, {wp.x - layout::kHome1Left, wp.y}).Handle();
    anime.dronepos2 =
        MarkerObject(scene, "MoonDronePos2", &root, {wp.x - layout::kHome2Left, wp.y}).Handle();
    anime.interstatialpos =
        MarkerObject(scene, "InterstatialPos", &root, layout::kWaypoint).Handle();
    anime.drone1 = FindObject(scene, "StationDrone1");
    anime.drone2 = FindObject(scene, "StationDrone2");

    SceneObject& inplace =
        world::SpriteObject(scene, "MoonlanderInPlace", nullptr, layout::kOrigin,
                            MoonVehiclePicture(true), draw::game::kMoonVehicleFittings);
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
