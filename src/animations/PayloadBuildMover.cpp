/*
 * Turns one shared flag, payloadmoveranime, into motion: a delayed call sets it, the physics step
 * reads it, and hiding the display clears it.
 */
#include "animations/PayloadBuildMover.hpp"

#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void PayloadBuildMover::OnCreate() {
    body = Object().Get<PhysicsBody>();
    staticsnvariables = FindScript<StaticsnVariables>();
    startpos = OwnTransform().Position();
}

void PayloadBuildMover::OnActivate() {
    Schedule("Move", kDelay, &PayloadBuildMover::Move);
}

void PayloadBuildMover::OnDeactivate() {
    // A move still pending would start the slide while the display is hidden.
    CancelScheduled("Move");
    // Put back here because the slide has moved the body away from its starting point.
    OwnTransform().SetPosition(startpos);
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->payloadmoveranime = false;
    }
}

void PayloadBuildMover::OnPhysics() {
    PhysicsBody* own = Need(body, "PhysicsBody");
    if (!own) return;
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // The velocity is written on each physics step, so a flag cleared elsewhere stops the body at
    // the next one. Without a board it stays still too.
    own->SetVelocity(board && board->payloadmoveranime ? kVelocity : Vec2{});
}

void PayloadBuildMover::Move() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->payloadmoveranime = true;
    }
}

}  // namespace oy
