#include "station/StandardSpaceStationBuilder.hpp"

#include <algorithm>
#include <iterator>

#include "dashboard/DashBoardScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/DebugLog.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"

namespace oy {

using S = StaticsnVariables;
using A = AnimationController;
using B = StandardSpaceStationBuilder;
using P = PlayerPrefsManager;

namespace {

// The four deliveries of the first mission, by the build stage on entry: the pod animation,
// whether the hand-over starts it (the fuel pod's runs from the scene's start) and the two
// report lines. A restored stage n (1 to 4) restarts the animation of the delivery that led to
// it (entry n - 1) unless podbuildanime says it finished. The texts count the pods in delivery
// order, while the animations are named the other way round.
struct Stage {
    ObjectHandle B::*animation;
    const char* what;
    bool startedOnHandOver;
    const char* placed;
    const char* next;
};
const Stage kStages[] = {
    {&B::constructionpod3anime, "constructionpod3anime", true, "Construction pod1 placed in orbit",
     "Return to Earth for reload"},
    {&B::constructionpod2anime, "constructionpod2anime", true, "Construction pod2 placed in orbit",
     "Return to Earth for reload"},
    {&B::constructionpod1anime, "constructionpod1anime", true, "Construction pod3 placed in orbit",
     "Return to earth for reload"},
    {&B::fuelpodanime, "fuelpodanime", false, "Construction fuelpod placed in Orbit",
     "Capture ministation"},
};
constexpr int kFuelPodStage = 3;  // the entry stage of the fuel pod's hand-over
constexpr int kJunkMission = 4;   // the build stage from which deliveries are junk

// Junk a drone can deliver, in the order the flags are tried: the flag, the station-side
// display, what it adds to the three component stores, and whether it is a satellite or
// telescope (their panels' `retract` is cleared) rather than a ministation module.
struct Junk {
    bool S::*flag;
    ObjectHandle B::*display;
    const char* what;
    int compA, compB, compC;
    bool satellite;
};
constexpr int kModuleA = 100, kModuleB = 100, kModuleC = 400;
const Junk kJunk[] = {
    {&S::satpayload, &B::satellite, "satellite", 400, 300, 100, true},
    {&S::satpayload2, &B::satellite2, "satellite2", 200, 400, 100, true},
    {&S::satpayload3, &B::satellite3, "satellite3", 100, 100, 300, true},
    {&S::telpayload, &B::telescope, "telescope", 400, 400, 100, true},
    {&S::airlock1pod, &B::airlock1, "airlock1", kModuleA, kModuleB, kModuleC, false},
    {&S::airlock2pod, &B::airlock2, "airlock2", kModuleA, kModuleB, kModuleC, false},
    {&S::hab1pod, &B::hab1, "hab1", kModuleA, kModuleB, kModuleC, false},
    {&S::hab2pod, &B::hab2, "hab2", kModuleA, kModuleB, kModuleC, false},
    {&S::lab2pod, &B::lab2, "lab2", kModuleA, kModuleB, kModuleC, false},
    {&S::lab3pod, &B::lab3, "lab3", kModuleA, kModuleB, kModuleC, false},
    {&S::lab4pod, &B::lab4, "lab4", kModuleA, kModuleB, kModuleC, false},
    {&S::lab5pod, &B::lab5, "lab5", kModuleA, kModuleB, kModuleC, false},
    {&S::storepod, &B::stoprepod, "stoprepod", kModuleA, kModuleB, kModuleC, false},
    {&S::cmdpod, &B::cmdpod, "cmdpod", kModuleA, kModuleB, kModuleC, false},
    {&S::commpod, &B::compod, "compod", kModuleA, kModuleB, kModuleC, false},
};
// A resupply payload launched from Earth (nothing else carried) adds this to compA and compB.
constexpr int kResupplyComp = 10;
// lives after a resupply: six drones left for the junk mission.
constexpr int kResupplyLives = -3;
// podbuildanime from which the construction pod can take a resupply payload.
constexpr int kPodTakesResupply = 4;

// The construction pod by podbuildanime 1 to 8: the three pods in place (pod1, pod2, pod3) and
// whether the master pod is shown (otherwise left as the scene gives it), and the four
// placeholder payloads.
struct PodLook {
    bool inplace[3];
    bool master;
    bool dummies[4];
};
const PodLook kPodLooks[] = {
    {{false, false, true}, false, {true, false, false, false}},
    {{false, true, true}, false, {true, true, false, false}},
    {{true, true, true}, false, {true, true, true, false}},
    {{false, false, false}, true, {true, true, true, true}},
    {{false, false, false}, true, {false, true, true, true}},
    {{false, false, false}, true, {false, false, true, true}},
    {{false, false, false}, true, {false, false, false, true}},
    {{false, false, false}, true, {false, false, false, false}},
};
constexpr int kPodsPlaced = 3;  // podbuildanime once the three construction pods are in place

void AddCapped(int& store, int amount) {
    store = std::min(store + amount, B::kStoreFull);
}

// The junk field's release. The junk field's script does not offer it yet: until it does, the
// fuel-pod hand-over says so on the debug log.
template <class Control>
void ReleaseJunkField(Control& control) {
    if constexpr (requires { control.SatellitesActive(); }) {
        control.SatellitesActive();
    } else {
        DebugLog::Write(
            "StandardSpaceStationBuilder: the junk field cannot be released yet "
            "(StandardSatelliteControl has no SatellitesActive)");
    }
}

// A stage's pod animation finished when podbuildanime reached the stage (any intake step for
// the fuel pod).
bool PodFinished(int stage) {
    return stage == kJunkMission ? A::podbuildanime > kPodsPlaced : A::podbuildanime == stage;
}

}  // namespace

void StandardSpaceStationBuilder::OnCreate() {
    GameScript::OnCreate();
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
    standardsatellitecontrol = FindScript<StandardSatelliteControl>();
    S::buildstation = P::GetStationBuild();
}

void StandardSpaceStationBuilder::OnStart() {
    const int stage = S::buildstation;
    if (stage >= 1 && stage <= kJunkMission) RestartInterruptedPod(stage);
    ShowFinishedVehicles(stage);
    if (A::spacestationanime == kAssemblyDone && A::moonlanderanime == kAssemblyDone) {
        S::buildstation = kEverythingBuilt;  // not stored here
    }
    ShowConstructionPod();
}

void StandardSpaceStationBuilder::OnFrame() {
    if (A::payloaddropanimeint == kDropOffDone) {
        Show(spacestationpayload, false, "spacestationpayload");
    }
}

void StandardSpaceStationBuilder::RestartInterruptedPod(int stage) {
    if (PodFinished(stage)) return;
    Show(payloaddummyscreen, true, "payloaddummyscreen");
    A::interruptedanimations = 1;
    A::payloadinposition = true;
    A::payloadinpositionint = 1;
    Show(drone1, true, "drone1");
    Show(drone2, true, "drone2");
    const Stage& restored = kStages[stage - 1];
    Show(this->*restored.animation, true, restored.what);
}

void StandardSpaceStationBuilder::ShowFinishedVehicles(int stage) {
    const bool pastFuelPod = stage > kJunkMission || (stage == kJunkMission && PodFinished(stage));
    if (!pastFuelPod || A::podbuildanime != kDockDone || A::spacestationanime != kAssemblyDone) {
        return;
    }
    Show(spacestationfull, true, "spacestationfull");
    if (A::moonlanderanime == kAssemblyDone) Show(moonlanderfull, true, "moonlanderfull");
}

void StandardSpaceStationBuilder::ShowConstructionPod() {
    const int step = A::podbuildanime;
    if (step < 1 || step > static_cast<int>(std::size(kPodLooks))) return;
    const PodLook& look = kPodLooks[step - 1];
    ObjectHandle B::*const pods[] = {&B::pod1inplace, &B::pod2inplace, &B::pod3inplace};
    const char* const podNames[] = {"pod1inplace", "pod2inplace", "pod3inplace"};
    for (int i = 0; i < 3; ++i) {
        Show(this->*pods[i], look.inplace[i], podNames[i]);
    }
    if (look.master) Show(constructionpodmaster, true, "constructionpodmaster");
    ObjectHandle B::*const dummies[] = {&B::dummypayload1, &B::dummypayload2, &B::dummypayload3,
                                        &B::dummypayload4};
    const char* const dummyNames[] = {"dummypayload1", "dummypayload2", "dummypayload3",
                                      "dummypayload4"};
    for (int i = 0; i < 4; ++i) {
        Show(this->*dummies[i], look.dummies[i], dummyNames[i]);
    }
}

void StandardSpaceStationBuilder::BuildButton() {
    S* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;  // the carried items and the push away live on the blackboard
    A::payloaddropanimeint = 0;
    Show(radarhighlight, true, "radarhighlight");

    const int entry = S::buildstation;
    if (entry >= 0 && entry <= kFuelPodStage) {
        const Stage& stage = kStages[entry];
        S::buildstation = entry + 1;
        Show(spacestationpayload, true, "spacestationpayload");
        if (stage.startedOnHandOver) Show(this->*stage.animation, true, stage.what);
        Log().StationDroneUpdate(stage.placed);
        Log().MissionControlUpdate(stage.next);
        if (entry == 0) A::animator = 0;
        if (entry == kFuelPodStage) {
            S::fuelpodfuel = tank::kFuelPod;
            S::lives = 0;
            S::startselector = 1;
            if (StandardSatelliteControl* junk =
                    Need(standardsatellitecontrol, "StandardSatelliteControl")) {
                ReleaseJunkField(*junk);
            }
        }
    } else if (entry >= kJunkMission) {
        if (entry == kJunkMission) S::buildstation = kJunkMission + 1;
        S::startselector = 1;
    }

    if (S::buildstation >= kJunkMission) BookDelivery(*board);

    Show(buildbutton, false, "buildbutton");
    board->payloadbool = false;
    board->satellitepayload = false;
    SaveProgress();
    board->commandmodstabiliser = true;
    Schedule("Undock", kUndockDelay, &B::Undock);
    Schedule("DriftAway", kDriftAwayDelay, &B::DriftAway);
}

void StandardSpaceStationBuilder::BookDelivery(StaticsnVariables& board) {
    for (const Junk& junk : kJunk) {
        if (!(board.*junk.flag)) continue;
        if (junk.satellite) board.retract = false;
        Show(this->*junk.display, true, junk.what);
        board.*junk.flag = false;
        AddCapped(S::compA, junk.compA);
        AddCapped(S::compB, junk.compB);
        AddCapped(S::compC, junk.compC);
        board.satellitepayload = false;
        Log().StationDroneUpdate(junk.satellite ? "Satellite payload docked"
                                                : "Pod payload docked");
        Log().MissionControlUpdate("Capture next object");
        return;
    }
    // Nothing carried: a resupply payload from Earth (also the fuel pod itself).
    if (A::podbuildanime >= kPodTakesResupply) {
        Show(constructionpodpayload, true, "constructionpodpayload");
    } else {
        DebugLog::Write("Issue here");
    }
    board.payload = false;
    Log().StationDroneUpdate("Fuel supply at full");
    Log().MissionControlUpdate("SEE MISSION UPDATE");
    S::fuelpodfuel = tank::kFuelPod;
    AddCapped(S::compA, kResupplyComp);
    AddCapped(S::compB, kResupplyComp);
    S::lives = kResupplyLives;
}

void StandardSpaceStationBuilder::SaveProgress() {
    P::SetStationBuild(S::buildstation);
    P::SetMinistation(S::ministationstateint);
    P::SetFuelPodFuel(S::fuelpodfuel);
    P::SetCompA(S::compA);
    P::SetCompB(S::compB);
    P::SetCompC(S::compC);
    P::SetLives(S::lives);
    P::SetAnimationController(A::animator);
}

void StandardSpaceStationBuilder::Undock() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->payloaddropoff = true;
    Schedule("ResetDropOff", kDropOffTime, &B::ResetDropOff);
    Log().StationDroneUpdate("Payload received");
}

void StandardSpaceStationBuilder::ResetDropOff() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) board->payloaddropoff = false;
}

void StandardSpaceStationBuilder::DriftAway() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->commandmodstabiliser = false;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownDownButton();
    }
    Schedule("PushAway", kPushAwayDelay, &B::PushAway);
    Log().CommandModUpdate("Auto undock sequence triggered");
}

void StandardSpaceStationBuilder::KeepDroneOnCourse() {
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->commandmodstabiliser = false;
    }
    CancelScheduled("DriftAway");
}

void StandardSpaceStationBuilder::PushAway() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->NavThrustDownUpButton();
    }
    Log().CommandModUpdate("Auto undock sequence complete");
}

}  // namespace oy
