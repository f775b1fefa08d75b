/*
 * Each frame first moves fuel from the pod to the tanks while the station's flag is set, then
 * judges whether the tanks are low, and last writes the log line. The steps talk through the
 * blackboard, the static fuel counts and `syslog2`, which the warning step sets and the log step
 * reads.
 */
#include "drone/StandardFuelSupply.hpp"

#include "platform/audio/AudioSource.hpp"
#include "state/AlertBanner.hpp"
#include "state/DroneInFlight.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardFuelSupply::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardFuelSupply::OnStart() {
    fuelupdelay = false;
    int4 = 1;
    if (SceneObject* effect = Need(fuelup, "fuelup"))
        fuelupaudiosource = effect->Get<AudioSource>();
}

void StandardFuelSupply::FuelUp() {
    fuelupdelay = true;
}

void StandardFuelSupply::OnFrame() {
    // Set before Refuel and WarnWhenLow, which compare the tanks against these sizes.
    navmax = tank::kThrusters;
    mainmax = tank::kMainEngine;
    stage1max = tank::kRocketStage;
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    Refuel(*board);
    // While this is skipped, `syslog2` and the banner keep their last state.
    if (!fuelupdelay && !board->refuel) WarnWhenLow(*board);

    // The line once per low-fuel period.
    if (syslog2 && int4 == 1) {
        Log().CommandModUpdate("Fuel low warning");
        int4 = 0;
        int3 = 1;
    } else if (!syslog2) {
        int4 = 1;
        int3 = 0;
    }
}

void StandardFuelSupply::Refuel(StaticsnVariables& board) {
    if (!board.stationfuelup) {
        Show(fuelup, false, "fuelup");
        return;
    }
    Show(fuelup, true, "fuelup");
    if (AudioSource* sound = Need(fuelupaudiosource, "fuelupaudiosource")) {
        sound->SetVolume(kRefuelVolume);
    }
    int& main = S::multilandermainenginefuel;
    int& thrusters = S::navigationalThrustersfuel;
    int& pod = S::fuelpodfuel;
    // The pod is tested once a frame, before the transfers, so a pod of 1 with both tanks short
    // ends at 1 - 5 - 50 = -54, and the next frame clears the flag.
    if (pod <= 0) {
        board.stationfuelup = false;
        return;
    }
    if (main < mainmax) {
        main += kMainStep;
        pod -= kMainStepCost;
        if (thrusters < navmax) {
            thrusters += kThrusterStep;
            pod -= kThrusterStepCost;
        }
    } else if (thrusters >= navmax) {
        board.stationfuelup = false;
    } else {
        thrusters += kThrusterStep;
        pod -= kThrusterStepCost;
    }
}

void StandardFuelSupply::WarnWhenLow(const StaticsnVariables& board) {
    // Tanks of no vehicle (no drone flies yet at a start at the station) raise no alarm.
    const bool low =
        !FollowsAMissingDrone(GetScene(), board.camerafocus) &&
        (S::multilandermainenginefuel < mainmax / 5 || S::navigationalThrustersfuel < navmax / 5) &&
        board.cameramain1ypos > kGroundView;
    if (low) {
        if (alertsint == 0) {
            Alert().RefuelAlert();
            alertsint = 1;
        }
        syslog2 = true;
        return;
    }
    // Reached for whatever reason the alarm ends, including the view sinking to the ground height.
    // `alertsint` makes sure Nominal is sent only after a refuel alert raised here.
    syslog2 = false;
    if (alertsint == 1) {
        Alert().Nominal();
        alertsint = 0;
    }
}

}  // namespace oy
