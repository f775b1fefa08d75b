#include "scenes/game/GameStationBays.hpp"

#include <string>

#include "platform/Scene.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "scenes/WorldKit.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/art/drone/DroneArt.hpp"
#include "scenes/art/rocket/RocketArt.hpp"
#include "scenes/art/station/BayArt.hpp"
#include "scenes/game/GameDrawOrder.hpp"
#include "state/SceneNames.hpp"
#include "station/StandardStationCollider.hpp"
#include "station/StationDockingColliders.hpp"
#include "station/StationStorePodCollider.hpp"

namespace oy {
namespace {

namespace st = world::game::station;
using world::SpriteObject;

// Back to front: the cover slides out from behind the housing and over the parked drone, which
// hangs behind the housing's mouth; all in front of the station's own structure.
constexpr int kParkedDrone = draw::game::kDrone;
constexpr int kParkedMarks = draw::game::kDroneMarks;
constexpr int kCover = draw::game::kDroneMarks + 1;
constexpr int kHousing = draw::game::kDroneMarks + 2;

// The parked drone at the flying drone's own size, its docking box (0.4 above its middle) at the
// trigger's mouth.
constexpr float kDroneScale = RocketArt::kDroneScale;
constexpr float kNoseToMiddle = DroneArt::kNoseY * kDroneScale + 0.1f;
constexpr float kHousingScale = 0.8f;  // a collar a little wider than the drone
constexpr float kCoverScale = 0.6f;
// The resupply craft's braking trigger, this far below its dock.
constexpr float kResupplyBelow = 3;
// The structure's trigger: over the truss above the bays' mouths, as long as the truss.
constexpr Vec2 kStructureSize{st::kTrussHalfLength * 2, 7};
constexpr Vec2 kStructureAt{st::kCentre.x, st::kBayY + 0.6f + kStructureSize.y / 2};

// The parked drone with its hidden markers; hidden itself until a drone parks.
SceneObject& ParkedDrone(Scene& scene, SceneObject& parent, Vec2 at, float angle,
                         StationDockTrigger& dock) {
    SceneObject& drone = SpriteObject(scene, "ParkedDrone", &parent, at, DroneArt::Drone(),
                                      kParkedDrone, kDroneScale);
    drone.transform.SetLocalEulerAngles({0, 0, angle});
    for (int i = 0; i < DroneArt::kDamageMarks; ++i) {
        SceneObject& mark = SpriteObject(scene, "Damage" + std::to_string(i + 1), &drone, {},
                                         DroneArt::DamageMark(i), kParkedMarks);
        mark.SetActive(false);
        dock.damage[static_cast<std::size_t>(i)] = mark.Handle();
    }
    drone.SetActive(false);
    dock.dummycommandmod = drone.Handle();
    return drone;
}

Shape& Trigger(SceneObject& object, Vec2 size) {
    return object.Add<TriggerShape>(ShapeKind::Box, size);
}

void Bay(Scene& scene, SceneObject& station, int n, StationBays& out) {
    const Vec2 at = st::Bay(n) - st::kCentre;
    SceneObject& bay = world::MarkerObject(scene, name::DockingCollider(n), &station, at);
    out.triggers.push_back(&Trigger(bay, st::kBayTriggerSize));
    StationDockingColliders& dock = bay.Add<StationDockingColliders>();
    dock.boink = &bay.Add<AudioSource>("Boink", StationDockingColliders::kBoinkVolume);
    out.bays[static_cast<std::size_t>(n - 1)] = &dock;

    SpriteObject(scene, "Housing", &bay, {0, st::kBayTriggerSize.y / 2 + 0.2f}, BayArt::Housing(),
                 kHousing, kHousingScale);
    const float parkedY = -st::kBayTriggerSize.y / 2 - kNoseToMiddle;
    out.dummies[static_cast<std::size_t>(n - 1)] =
        ParkedDrone(scene, bay, {0, parkedY}, 0, dock).Handle();

    // Turned half round: the cover's local y counts down from the mouth.
    SceneObject& mount = world::MarkerObject(scene, "CoverMount", &bay, {}, 180);
    SceneObject& cover = SpriteObject(scene, "RepairCover", &mount, {0, dock.fixrestracted},
                                      BayArt::Cover(), kCover, kCoverScale);
    dock.fixcover = cover.Handle();

    SceneObject& stationDock = world::MarkerObject(scene, "StationDock", &bay, {});
    stationDock.SetTag(tag::kStationDock);
    Trigger(stationDock, st::kBayTriggerSize);
    SceneObject& resupply =
        world::MarkerObject(scene, "ResupplyBrake", &bay, {0, parkedY - kResupplyBelow});
    resupply.SetTag(tag::kResupply);
    Trigger(resupply, st::kBayTriggerSize);
}

void StorePod(Scene& scene, SceneObject& station, StationBays& out) {
    SpriteObject(scene, "StorePort", &station, st::kStorePodTrigger - st::kCentre + Vec2{0.6f, 0},
                 BayArt::StorePort(), kHousing, kHousingScale);
    SceneObject& trigger = world::MarkerObject(scene, name::kStorePodCollider, &station,
                                               st::kStorePodTrigger - st::kCentre);
    out.triggers.push_back(&Trigger(trigger, st::kStorePodTriggerSize));
    StationStorePodCollider& dock = trigger.Add<StationStorePodCollider>();
    // Nose to the right (270), its docking box at the trigger's face.
    const Vec2 parked{-st::kStorePodTriggerSize.x / 2 - kNoseToMiddle, 0};
    out.storepoddummy = ParkedDrone(scene, trigger, parked, 270, dock).Handle();
}

}  // namespace

StationBays BuildStationBays(Scene& scene, SceneObject& station) {
    StationBays out;
    for (int n = 1; n <= st::kBays; ++n) Bay(scene, station, n, out);
    StorePod(scene, station, out);
    SceneObject& structure =
        world::MarkerObject(scene, "StationStructure", &station, kStructureAt - st::kCentre);
    Trigger(structure, kStructureSize);
    StandardStationCollider& collider = structure.Add<StandardStationCollider>();
    collider.boink = &structure.Add<AudioSource>("Boink", StandardStationCollider::kBoinkVolume);
    return out;
}

}  // namespace oy
