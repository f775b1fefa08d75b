/*
 * Carries the drone on the rocket by copying the rocket's class-wide velocity, position and
 * rotation onto it in each physics step while commandmodposition is set. A delayed call ends the
 * hold, and two more press and release the up thruster, so the exit is a chain of scheduled steps.
 * sepcompleteint lets that chain start once per OnStart.
 */
#include "launch/StandardCommandMod.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

void StandardCommandMod::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
}

void StandardCommandMod::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    sepcompleteint = 5;
    Object().SetName(name::kDrone);
}

void StandardCommandMod::OnPhysics() {
    velocityx = StaticsnVariables::rocketxvelocity;
    velocityy = StaticsnVariables::rocketyvelocity;
    // Without the blackboard the drone idles; without its body it is still carried.
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    PhysicsBody* body = Need(rb2d, "physics body");

    if (board->commandmodposition) {
        if (body) body->SetVelocity({velocityx, velocityy});
        OwnTransform().SetPosition(StaticsnVariables::commandmodspritetransform);
        OwnTransform().SetEulerAngles(StaticsnVariables::rocketrotation);
        // Reached again on each held step, so further calls may arrive after the release; the
        // sepcompleteint test makes them return.
        Schedule("SeperationComplete", kReleaseDelay, &StandardCommandMod::SeperationComplete);
    }
    // Comes after the hold, so with both flags set the drone keeps the rocket's position but is
    // left with the drift velocity.
    if (board->fixvehicle && body) body->SetVelocity(kFixedDrift);
}

void StandardCommandMod::SeperationComplete() {
    if (sepcompleteint != 5) return;
    sepcompleteint = 4;
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->camerafocus = focus::kDrone;
        // From here OnPhysics stops overwriting the drone's position, which the later thruster
        // push needs in order to move it.
        board->commandmodposition = false;
    }
    Log().CommandModUpdate("Seperation complete, navigate to payload");
    Schedule("DriftAway", kDriftDelay, &StandardCommandMod::DriftAway);
}

void StandardCommandMod::DriftAway() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustUpDownButton();
    }
    Schedule("StopDrift", kDriftLength, &StandardCommandMod::StopDrift);
}

void StandardCommandMod::StopDrift() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustUpUpButton();
    }
}

}  // namespace oy
