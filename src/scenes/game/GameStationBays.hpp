#pragma once
// The finished station's six drone bays and its store pod, below the station object
// "SpaceStationFull" (so they exist exactly while the finished station shows). Each bay
// "DockingCollider1" ... "DockingCollider6" stands at world::game::station::Bay(n): its housing,
// its docking trigger with StationDockingColliders, the parked drone (the drone's own picture
// hanging nose up under the bay, hidden until a drone parks) with its nine damage markers, the
// repair cover on a mount turned half round so that the cover's local y runs down from the
// housing over the parked drone, and the "StationDock" / "Resupply" triggers a resupply craft
// meets on its way up. The store pod's port faces left with its trigger (StationStorePodCollider)
// and parked drone (nose right). A trigger over the station's structure carries
// StandardStationCollider. What the space launch panel needs comes back in StationBays.

#include <array>
#include <vector>

#include "platform/Handle.hpp"

namespace oy {

class Scene;
class SceneObject;
class Shape;
class StationDockingColliders;

struct StationBays {
    std::array<ObjectHandle, 6> dummies;  // the parked drones, bay 1 first
    ObjectHandle storepoddummy;
    std::vector<Ref<Shape>> triggers;  // the six bays' and the store pod's docking triggers
    std::array<StationDockingColliders*, 6> bays{};
};

StationBays BuildStationBays(Scene& scene, SceneObject& station);

}  // namespace oy
