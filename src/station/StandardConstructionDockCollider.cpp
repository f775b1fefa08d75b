/*
 * Receives deliveries and damaged vehicles at the station's construction dock. A contact is first
 * tested for speed, then sorted by tag and build stage: cargo goes to the station builder through
 * HandOver, and a drone's docking box starts a repair. The repair works through the blackboard's
 * `fixvehicle`, which OnFrame reads to choose the active trigger.
 */
#include "station/StandardConstructionDockCollider.hpp"

#include "platform/SceneObject.hpp"
#include "platform/Shape.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardConstructionDockCollider::OnCreate() {
    GameScript::OnCreate();
    spacestationbuild = FindScript<StandardSpaceStationBuilder>();
    staticsnvariables = FindScript<S>();
}

void StandardConstructionDockCollider::OnFrame() {
    const S* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // The two triggers get opposite values of one flag, so one is enabled while the other is
    // disabled.
    ShowTrigger(vehiclefixcollider, board->fixvehicle, "vehiclefixcollider");
    ShowTrigger(rearcollider, !board->fixvehicle, "rearcollider");
}

void StandardConstructionDockCollider::ShowTrigger(const ObjectHandle& trigger, bool shown,
                                                   const char* what) {
    SceneObject* object = Need(trigger, what);
    if (!object) return;
    if (Shape* shape = Need(object->Get<Shape>(), what)) shape->SetEnabled(shown);
}

void StandardConstructionDockCollider::OnTriggerContact(SceneObject& other) {
    // Tested before the tags, so a contact that is too fast hands nothing over and starts no
    // repair. The comparison is signed and strict: a speed exactly at the limit is accepted.
    if (S::cmdmodxvelocity > kFastestApproach) {
        S::damageindicator -= kFastApproachDamage;
        return;
    }
    S* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (other.CompareTag(tag::kPayload) && S::buildstation > kPayloadsAbove) {
        HandOver(*board, false);
    } else if (other.CompareTag(tag::kSatArray) && S::buildstation > kJunkAbove) {
        HandOver(*board, true);
    } else if (other.CompareTag(tag::kPlayerDockingBox)) {
        // From the next frame this disables the rear trigger and enables the vehicle repair
        // trigger.
        board->fixvehicle = true;
        board->allbuttondisabled = true;
        Log().StationDroneUpdate("Vehicle restoration in progress");
    }
}

void StandardConstructionDockCollider::HandOver(S& board, bool junk) {
    if (StandardSpaceStationBuilder* builder = Need(spacestationbuild, "spacestationbuild")) {
        builder->BuildButton();
        // The drone's docking box follows the item in: the builder's hold and push away would
        // stop the drone and throw it back out of the pod before the box gets there.
        builder->KeepDroneOnCourse();
    }
    // Undoes what CarryJunk set at the capture. An ordinary payload never set this flag through
    // CarryJunk, so it is left alone here.
    if (junk) board.satellitepayload = false;
    Log().StationDroneUpdate("Payload captured, building next phase");
}

}  // namespace oy
