#include "autopilot/AUtoPilotSpaceBrief.hpp"

#include "autopilot/AutoPilotFailures.hpp"
#include "autopilot/AutoPilotMinistation.hpp"
#include "autopilot/AutoPilotSatellites.hpp"
#include "autopilot/AutoPilotTelescopes.hpp"
#include "autopilot/Latch.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/AnimationController.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "station/StandardSpaceStationBuilder.hpp"

namespace oy {

using S = StaticsnVariables;

namespace {

// Seconds from a placement to what follows it.
constexpr double kBuildDelay = 2;       // at the build location: the Build button
constexpr double kLandDelay = 60;       // after a mission-one build (stages 0 to 2): home
constexpr double kAllStopDelay = 10;    // after the fuel pod's build (stage 3): the dock wait
constexpr double kAllStopPoll = 5;      // the dock wait's polls
constexpr double kDeliveredDelay = 30;  // a payload fed into the dock: choose again
constexpr double kDockedDelay = 4;      // over the moon vehicle: find it once docked
constexpr double kMoonDelay = 3;        // found: off to the moon

}  // namespace

void AUtoPilotSpaceBrief::OnCreate() {
    spacestationbuilder = FindScript<StandardSpaceStationBuilder>();
    staticsnvariables = FindScript<S>();
    dashboardscript = FindScript<DashBoardScript>();
    launchscript = FindScript<DashboardCommandModLaunch>();
    apministation = FindScript<AutoPilotMinistation>();
    apsatellites = FindScript<AutoPilotSatellites>();
    aptelescopes = FindScript<AutoPilotTelescopes>();
    autopilotfailures = FindScript<AutoPilotFailures>();
}

void AUtoPilotSpaceBrief::OnStart() {
    if (S* board = Board()) board->inspace = false;
    latch::Arm(track1, track2);
    flying_ = false;
}

void AUtoPilotSpaceBrief::OnPhysics() {
    const S* board = Board();
    if (!board) return;
    if (!board->autopilononoff) {
        if (flying_) LetGo();
        return;
    }
    flying_ = true;
    if (latch::Fire(track1, track2, board->inspace)) {
        if (DashboardCommandModLaunch* launch = Need(launchscript, "DashboardCommandModLaunch")) {
            launch->AutopilotLaunch();
        }
        Schedule("Acquisition", kAcquisitionDelay, &AUtoPilotSpaceBrief::Acquisition);
    }
}

void AUtoPilotSpaceBrief::LetGo() {
    CancelScheduled();
    for (JunkAutopilot* junk : {static_cast<JunkAutopilot*>(apministation.Get()),
                                static_cast<JunkAutopilot*>(aptelescopes.Get()),
                                static_cast<JunkAutopilot*>(apsatellites.Get())}) {
        if (junk) junk->Stop();
    }
    latch::Arm(track1, track2);  // switched on again, it starts anew
    flying_ = false;
}

// ---- Acquisition and the choice --------------------------------------------------------------

void AUtoPilotSpaceBrief::Acquisition() {
    player = {};  // the drone in the scene now
    if (!Drone()) {
        Schedule("Acquisition", kLookAgainDelay, &AUtoPilotSpaceBrief::Acquisition);
        return;
    }
    // Mission one is the steering autopilot's: watch for its end.
    if (S::buildstation < kMissionTwo) {
        Schedule("WatchMissionOne", kWatchDelay, &AUtoPilotSpaceBrief::WatchMissionOne);
        return;
    }
    SelectTarget();
}

void AUtoPilotSpaceBrief::WatchMissionOne() {
    if (S::buildstation < kMissionTwo) {
        Schedule("WatchMissionOne", kWatchDelay, &AUtoPilotSpaceBrief::WatchMissionOne);
        return;
    }
    AllStop();
}

void AUtoPilotSpaceBrief::SelectTarget() {
    const S* board = Board();
    if (!board) return;
    const int stage = S::buildstation;
    // A piece of junk still carried (the player took over between a pickup and its dock
    // placement) is fed into the dock before the next pickup puts a second one aboard.
    const bool junkAboard = stage <= kLastJunkStage && board->satellitepayload;
    if (stage < kMissionTwo || board->payloadbool || junkAboard) {
        StationDock();
    } else if (stage <= kLastJunkStage) {
        // The failure tests first, then the ministation, the telescopes and the satellites.
        if (AutoPilotFailures::failuretest != AutoPilotFailures::kNonePending) {
            if (AutoPilotFailures* failures = Need(autopilotfailures, "AutoPilotFailures")) {
                failures->FailureInitiate();
            }
        } else if (S::ministationstateint != StandardSatelliteControl::kMinistationSalvaged) {
            if (AutoPilotMinistation* junk = Need(apministation, "AutoPilotMinistation")) {
                junk->MinistationBegin();
            }
        } else if (StandardSatelliteControl::telescopestate1 != 0 &&
                   StandardSatelliteControl::telescopestate2 != 0) {
            if (AutoPilotSatellites* junk = Need(apsatellites, "AutoPilotSatellites")) {
                junk->SatellitesBegin();
            }
        } else if (AutoPilotTelescopes* junk = Need(aptelescopes, "AutoPilotTelescopes")) {
            junk->TelescopesBegin();
        }
    } else if (stage == kAllBuilt) {
        DockWithMoonVehicle();
    }
    // Past stage 13 there is nothing left to do.
}

// ---- The placements ---------------------------------------------------------------------------

SceneObject* AUtoPilotSpaceBrief::Drone() {
    // Not acquired yet, or a new drone since (a launch from the station): look it up again.
    if (!player) {
        SceneObject* found = Find(name::kDrone);
        player = found ? found->Handle() : ObjectHandle{};
        prb2d = found ? found->Get<PhysicsBody>() : nullptr;
    }
    return Need(player, name::kDrone);
}

void AUtoPilotSpaceBrief::PlaceDrone(const Placement& placement) {
    if (SceneObject* drone = Drone()) Place(*drone, prb2d.Get(), placement, Board());
}

void AUtoPilotSpaceBrief::StationDock() {
    const int stage = S::buildstation;
    if (stage >= kMissionTwo) {
        PlaceDrone(kIntoConstructionDock);
        Schedule("SelectTarget", kDeliveredDelay, &AUtoPilotSpaceBrief::SelectTarget);
        return;
    }
    if (SceneObject* drone = Drone()) {
        PlaceKeepingRotation(*drone, prb2d.Get(), kBuildLocation, {0, 0}, Board());
    }
    S::cmdmodxvelocity = S::cmdmodyvelocity = 0;
    Schedule("Build", kBuildDelay, &AUtoPilotSpaceBrief::Build);
    if (stage < kFuelPodStage) {
        Schedule("Land", kLandDelay, &AUtoPilotSpaceBrief::Land);
    } else {
        Schedule("AllStop", kAllStopDelay, &AUtoPilotSpaceBrief::AllStop);
    }
}

void AUtoPilotSpaceBrief::Build() {
    if (StandardSpaceStationBuilder* builder =
            Need(spacestationbuilder, "StandardSpaceStationBuilder")) {
        builder->BuildButton();
    }
}

void AUtoPilotSpaceBrief::AllStop() {
    if (Drone()) {
        if (PhysicsBody* body = prb2d.Get()) body->SetVelocity({0, 0});
    }
    // At or past the dock's value: the station assembled since does not keep the wait going.
    if (AnimationController::animator >= kDockAssembled) {
        SelectTarget();
    } else {
        Schedule("AllStop", kAllStopPoll, &AUtoPilotSpaceBrief::AllStop);
    }
}

void AUtoPilotSpaceBrief::Land() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->LandingGear();
    }
    PlaceDrone(kLandingArea);
}

void AUtoPilotSpaceBrief::DockWithMoonVehicle() {
    PlaceDrone(kOverMoonVehicle);
    Schedule("MoonLandingAcquire", kDockedDelay, &AUtoPilotSpaceBrief::MoonLandingAcquire);
}

void AUtoPilotSpaceBrief::MoonLandingAcquire() {
    SceneObject* vehicle = Need(Find(name::kMoonVehicle), name::kMoonVehicle);
    player3 = vehicle ? vehicle->Handle() : ObjectHandle{};
    prb2d3 = vehicle ? vehicle->Get<PhysicsBody>() : nullptr;
    Schedule("MoonLanding", kMoonDelay, &AUtoPilotSpaceBrief::MoonLanding);
}

void AUtoPilotSpaceBrief::MoonLanding() {
    if (SceneObject* vehicle = Need(player3, name::kMoonVehicle)) {
        Place(*vehicle, prb2d3.Get(), kOverTheMoon, Board());
    }
}

}  // namespace oy
