/*
 * Gives its object a fixed name at start, which DroneResupply later compares at the dock.
 */
#include "station/DroneResupplyDestroy.hpp"

#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void DroneResupplyDestroy::OnStart() {
    Object().SetName(name::kResupplyCraft);
}

}  // namespace oy
