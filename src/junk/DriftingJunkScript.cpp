/*
 * Gives drifting junk its shared lookups, a test for whether parking applies, and the parking move
 * itself.
 */
#include "junk/DriftingJunkScript.hpp"

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void DriftingJunkScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
    placement = FindScript<AUtoPilotSpaceBrief>();
}

bool DriftingJunkScript::AutopilotOn() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // Read with Get rather than Need because a scene may have no placement autopilot; the result
    // is then false.
    const AUtoPilotSpaceBrief* parksFor = placement.Get();
    return board && board->autopilononoff && parksFor && parksFor->Owner().IsActive();
}

void DriftingJunkScript::SetVelocity(Vec2 velocity) {
    if (PhysicsBody* body = Need(rb2d, "rb2d")) body->SetVelocity(velocity);
}

void DriftingJunkScript::Park(std::string_view path) {
    if (const SceneObject* place = Need(Find(path), path)) {
        OwnTransform().SetPosition(place->transform.Position());
        OwnTransform().SetEulerAngles(place->transform.EulerAngles());
    }
    // Also runs when the place was not found: the piece then stops where it is and int2 is still
    // cleared.
    SetVelocity({0, 0});
    int2 = 0;
}

}  // namespace oy
