/*
 * Ends a running restoration when the drone's docking box arrives, by clearing two flags on the
 * blackboard.
 */
#include "station/StandardVehicleFixedCollider.hpp"

#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

void StandardVehicleFixedCollider::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardVehicleFixedCollider::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kPlayerDockingBox)) return;
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // Without the fixvehicle test, a drone merely passing through would lift a dashboard lock set
    // for another reason and report a restoration.
    if (!board || !board->fixvehicle) return;
    board->fixvehicle = false;
    board->allbuttondisabled = false;
    Log().StationDroneUpdate("Vehicle restoration completed");
}

}  // namespace oy
