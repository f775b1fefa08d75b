/*
 * Turns the drone's contact with a landing pad into a result. A crash only costs condition points;
 * a landing costs points by tilt and speed, then raises the zone's recovery flag, empties the
 * tanks and saves the progress. The Rules given by the subclass choose the soft and firm costs,
 * the flag and the order of the saves.
 */
#include "drone/StandardRecoveryZone.hpp"

#include "drone/RecoveryProgress.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardRecoveryZone::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardRecoveryZone::OnStart() {
    triggeronce = 1;
}

void StandardRecoveryZone::OnTriggerContact(SceneObject& other) {
    if (other.Tag() != tag::kPlayer) return;
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    // Gear up returns before the recovery flag is set, so the tanks keep their fuel and nothing is
    // saved.
    if (!board->reentry) {
        S::damageindicator -= kCrash;
        return;
    }
    S::damageindicator -= LandingCost();

    board->*rules_.recovery = true;
    S::rocketstage1fuel = 0;
    S::rocketstage2fuel = 0;
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    SaveProgress();

    Show(skipbutton, true, "skipbutton");
    if (triggeronce == 1) {
        Log().RecoveryUpdate("Landing complete, engines to zero");
        triggeronce = 2;
    }
    Schedule("Syslog", kLineGap, &StandardRecoveryZone::Syslog);
}

int StandardRecoveryZone::LandingCost() const {
    int cost = 0;
    const float angle = S::cmdmodrotationz;
    // An angle of 350 is a tilt of 10 degrees the other way and costs nothing; exactly 15 or 345
    // is free too.
    if (angle > kTiltFrom && angle < kTiltTo) cost += kTilted;
    const float vy = S::cmdmodyvelocity;
    // The bands include their lower ends: -1 is soft and -2 is firm. At angle 20 and vy -1.5 the
    // landing costs kTilted + firmCost.
    if (vy >= kSoftFrom) {
        cost += rules_.softCost;
    } else if (vy >= kFirmFrom) {
        cost += rules_.firmCost;
    } else {
        cost += kHard;
    }
    return cost;
}

void StandardRecoveryZone::SaveProgress() const {
    RecoveryProgress::SaveStores();
    // BeforeSelector saves stores, junk field, selector, build steps; the other choice moves the
    // junk field to the end.
    const bool satdiffFirst = rules_.satdiff == SatDiffSaved::BeforeSelector;
    if (satdiffFirst) RecoveryProgress::SaveSatDiff();
    RecoveryProgress::SaveSelectorRepaired();
    RecoveryProgress::SaveBuildDroneSteps();
    if (!satdiffFirst) RecoveryProgress::SaveSatDiff();
}

void StandardRecoveryZone::Syslog() {
    Log().RecoveryUpdate("Recovery helicopter launched");
}

}  // namespace oy
