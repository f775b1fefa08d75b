#include "launch/StandardCommandMod.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardCommandMod::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
    syslog = FindScript<StandardLogControl>();
    dashboardscript = FindScript<DashBoardScript>();
}

void StandardCommandMod::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    sepcompleteint = 5;
    Object().SetName("Drone0");
}

void StandardCommandMod::OnPhysics() {
    velocityx = StaticsnVariables::rocketxvelocity;
    velocityy = StaticsnVariables::rocketyvelocity;
    if (!staticsnvariables) {
        ReportOnce(reportedBoard_, "StandardCommandMod: no blackboard in this scene; drone idle");
        return;
    }
    if (!rb2d) ReportOnce(reportedBody_, "StandardCommandMod: no physics body on the drone");

    if (staticsnvariables->commandmodposition) {
        if (rb2d) rb2d->SetVelocity({velocityx, velocityy});
        OwnTransform().SetPosition(StaticsnVariables::commandmodspritetransform);
        OwnTransform().SetEulerAngles(StaticsnVariables::rocketrotation);
        Schedule("SeperationComplete", kReleaseDelay, &StandardCommandMod::SeperationComplete);
    }
    if (staticsnvariables->fixvehicle && rb2d) rb2d->SetVelocity(kFixedDrift);
}

void StandardCommandMod::SeperationComplete() {
    if (sepcompleteint != 5) return;
    sepcompleteint = 4;
    if (staticsnvariables) {
        staticsnvariables->camerafocus = 4;
        staticsnvariables->commandmodposition = false;
    }
    if (syslog) {
        syslog->CommandModUpdate("Seperation complete, navigate to payload");
    } else {
        ReportOnce(reportedLog_, "StandardCommandMod: no system log in this scene");
    }
    Schedule("DriftAway", kDriftDelay, &StandardCommandMod::DriftAway);
}

void StandardCommandMod::DriftAway() {
    if (dashboardscript) {
        dashboardscript->NavThrustUpDownButton();
    } else {
        ReportOnce(reportedDashboard_, "StandardCommandMod: no dashboard in this scene; no push");
    }
    Schedule("StopDrift", kDriftLength, &StandardCommandMod::StopDrift);
}

void StandardCommandMod::StopDrift() {
    if (dashboardscript) dashboardscript->NavThrustUpUpButton();
}

void StandardCommandMod::ReportOnce(bool& reported, std::string_view line) {
    if (reported) return;
    DebugLog::Write(line);
    reported = true;
}

}  // namespace oy
