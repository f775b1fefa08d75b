/*
 * Offers the Build button while a loaded drone is inside the build area. Arrival and departure act
 * as a pair, showing and hiding the button and setting and clearing `autopilotfirstpod`, while
 * OnFrame keeps the trigger shape in step with the build stage.
 */
#include "station/StandardBuildCollider.hpp"

#include "platform/Shape.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardBuildCollider::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<S>();
    buildcollider = Object().Get<Shape>();
}

void StandardBuildCollider::OnFrame() {
    if (Shape* shape = Need(buildcollider, "buildcollider")) {
        // Worked out anew each frame, so the shape follows the stage in both directions: enabled
        // at 3, disabled at 4.
        shape->SetEnabled(S::buildstation <= kLastPodStage);
    }
}

void StandardBuildCollider::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kPlayer) || S::buildstation > kLastPodStage) return;
    S* board = Need(staticsnvariables, "StaticsnVariables");
    // The payload is tested only on arrival, so a drone that drops its load inside still gets the
    // button hidden on leaving.
    if (!board || !board->payloadbool) return;
    Show(buildbutton, true, "buildbutton");
    board->autopilotfirstpod = true;
    Log().CommandModUpdate("Drop off payload at this location");
    Log().CommandModUpdate("Slow to zero horizontal velocity");
    Log().CommandModUpdate("Slow to zero vertical velocity");
}

void StandardBuildCollider::OnTriggerLeave(SceneObject& other) {
    if (!other.CompareTag(tag::kPlayer) || S::buildstation > kLastPodStage) return;
    Show(buildbutton, false, "buildbutton");
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->autopilotfirstpod = false;
    Log().CommandModUpdate("Leaving optimal build location");
}

}  // namespace oy
