#include "state/StandardSignalControl.hpp"

#include <cmath>

#include "platform/ClassValues.hpp"
#include "platform/ui/Slider.hpp"
#include "state/AlertBanner.hpp"
#include "state/CameraFocus.hpp"
#include "state/DroneInFlight.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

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
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    signalstrength = kInitialStrength;
    ShowStrength();
    int1 = 0;
    int2 = 0;
}

void StandardSignalControl::ShowStrength() {
    SetValue(signal, signalstrength, "signal");
}

void StandardSignalControl::OnFrame() {
    StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!blackboard) return;
    // Only the rocket and the drone fly on the signal.
    const int followed = blackboard->camerafocus;
    if (followed != focus::kRocket && followed != focus::kDrone) return;

    ShowStrength();
    if (signalstrength < 1) {
        if (int2 == 0) {
            Alert().SignalAlert();
            int2 = 1;
        }
        if (signalstrength <= 0 && int1 == 0) {
            ResetLevel();
            int1 = 1;
        }
    } else if (int2 == 1) {
        Alert().Nominal();
        int2 = 0;
    }

    const float cameraX = blackboard->cameramain1xpos;
    const float cameraY = blackboard->cameramain1ypos;
    // Empty tanks cut the signal of a vehicle that flies on them. With the camera on the drone
    // while no drone flies (the space launch panel open at the station, a drone parked in a
    // bay) there is nothing whose tanks could be empty, and no drone to charge.
    const bool droneMissing = FollowsAMissingDrone(GetScene(), followed);
    const bool tanksEmpty = !droneMissing && StaticsnVariables::multilandermainenginefuel < 2 &&
                            StaticsnVariables::navigationalThrustersfuel < 2;
    if (cameraX < kLeftEdge || cameraX > kRightEdge || (tanksEmpty && cameraY > 20)) {
        signalstrength = 0;
    } else {
        x = std::fabs(kMiddleX - cameraX) / kUnitsPerPoint;
        signalstrength = 10 - x;
    }

    if (followed == focus::kDrone) {
        if (StaticsnVariables::damageindicator <= 0) signalstrength = 0;
        if (StaticsnVariables::landreset <= 9) {
            signalstrength -= static_cast<float>(10 - StaticsnVariables::landreset);
        }
    }
}

void StandardSignalControl::ResetLevel() {
    Log().MissionControlUpdate("Loss of Signal, resetting terminal");
    StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!blackboard) return;
    if (!blackboard->mooncrash && blackboard->camerafocus == focus::kDrone) {
        ++StaticsnVariables::lives;
    }
    blackboard->ScriptReset();
}

}  // namespace oy
