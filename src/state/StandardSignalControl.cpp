#include "state/StandardSignalControl.hpp"

#include <cmath>

#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues StandardSignalControl::classValues{"StandardSignalControl",
                                                     {{"signalstrength", &signalstrength}}};

namespace {

constexpr float kMiddleX = 1550;
constexpr float kLeftEdge = -200;
constexpr float kRightEdge = 3300;
constexpr float kUnitsPerPoint = 175;

}  // namespace

void StandardSignalControl::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
    syslog = FindScript<StandardLogControl>();
    dashboardalerts = FindScript<DashboardAlerts>();
    if (!syslog) {
        DebugLog::Write(
            "StandardSignalControl: no StandardLogControl in this scene; signal "
            "loss is not logged");
    }
    if (!dashboardalerts) {
        DebugLog::Write(
            "StandardSignalControl: no DashboardAlerts in this scene; no signal "
            "banners");
    }
    if (!signal) DebugLog::Write("StandardSignalControl: no signal bar in this scene");
    signalstrength = kInitialStrength;
    ShowStrength();
    int1 = 0;
    int2 = 0;
}

void StandardSignalControl::ShowStrength() {
    if (signal) signal->SetValue(signalstrength);
}

void StandardSignalControl::OnFrame() {
    StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!blackboard) {
        if (!reportedMissing_) {
            DebugLog::Write("StandardSignalControl: no StaticsnVariables in this scene; no signal");
            reportedMissing_ = true;
        }
        return;
    }
    const int focus = blackboard->camerafocus;
    if (focus != 3 && focus != 4) return;

    ShowStrength();
    if (signalstrength < 1) {
        if (int2 == 0) {
            if (dashboardalerts) dashboardalerts->SignalAlert();
            int2 = 1;
        }
        if (signalstrength <= 0 && int1 == 0) {
            ResetLevel();
            int1 = 1;
        }
    } else if (int2 == 1) {
        if (dashboardalerts) dashboardalerts->Nominal();
        int2 = 0;
    }

    const float cameraX = blackboard->cameramain1xpos;
    const float cameraY = blackboard->cameramain1ypos;
    const bool tanksEmpty = StaticsnVariables::multilandermainenginefuel < 2 &&
                            StaticsnVariables::navigationalThrustersfuel < 2;
    if (cameraX < kLeftEdge || cameraX > kRightEdge || (tanksEmpty && cameraY > 20)) {
        signalstrength = 0;
    } else {
        x = std::fabs(kMiddleX - cameraX) / kUnitsPerPoint;
        signalstrength = 10 - x;
    }

    if (focus == 4) {
        if (StaticsnVariables::damageindicator <= 0) signalstrength = 0;
        if (StaticsnVariables::landreset <= 9) {
            signalstrength -= static_cast<float>(10 - StaticsnVariables::landreset);
        }
    }
}

void StandardSignalControl::ResetLevel() {
    if (syslog) syslog->MissionControlUpdate("Loss of Signal, resetting terminal");
    StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!blackboard) return;
    if (!blackboard->mooncrash && blackboard->camerafocus == 4) ++StaticsnVariables::lives;
    blackboard->ScriptReset();
}

}  // namespace oy
