/*
 * Runs a chain of timed placements, where each step puts the drone somewhere and schedules the
 * next step as a delayed call. Continue stores the chosen number in next_ and Pickup reads it back
 * when the delay ends, so one method serves pickups scheduled under different names. The dock step
 * picks between failure tests, repair and the next pickup, and when nothing is left HandBack asks
 * the brief script to select a target.
 */
#include "autopilot/JunkAutopilot.hpp"

#include "autopilot/AUtoPilotSpaceBrief.hpp"
#include "autopilot/AutoPilotFailures.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void JunkAutopilot::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
    apspacebrief = FindScript<AUtoPilotSpaceBrief>();
    if (plan_.runsFailureTests) autopilotfailures = FindScript<AutoPilotFailures>();
    next_ = 0;
}

std::string JunkAutopilot::PickupName(int number) const {
    return plan_.pickupName + std::to_string(number);
}

void JunkAutopilot::Begin() {
    const StaticsnVariables* board = Board();
    if (!board || !board->autopilononoff) return;
    // Comes after the check above, so a Begin while the autopilot is off leaves a pending chain as
    // it is.
    CancelScheduled();  // one chain at a time
    SceneObject* drone = Need(Find(name::kDrone), name::kDrone);
    player = drone ? drone->Handle() : ObjectHandle{};
    prb2d = drone ? drone->Get<PhysicsBody>() : nullptr;
    Continue(NextPickup(false), plan_.beginToPickup, false);
}

void JunkAutopilot::Continue(int next, double seconds, bool viaAllBuilt) {
    if (next >= 1 && next <= plan_.pickupCount) {
        next_ = next;
        Schedule(PickupName(next), seconds, &JunkAutopilot::Pickup);
    } else if (viaAllBuilt && plan_.handsBackViaAllBuilt) {
        Schedule("AllBuilt", seconds, &JunkAutopilot::AllBuilt);
    } else {
        HandBack();
    }
}

void JunkAutopilot::HandBack() {
    if (AUtoPilotSpaceBrief* brief = Need(apspacebrief, "AUtoPilotSpaceBrief")) {
        brief->SelectTarget();
    }
}

bool JunkAutopilot::PlaceDrone(const Placement& placement) {
    SceneObject* drone = Need(player, name::kDrone);
    if (drone) Place(*drone, prb2d.Get(), placement, staticsnvariables.Get());
    return drone != nullptr;
}

void JunkAutopilot::Pickup() {
    if (next_ < 1 || next_ > plan_.pickupCount) return;
    PlaceDrone(plan_.pickups[next_ - 1]);
    // An entry of 0 matches no pickup, since next_ is at least 1 here.
    for (int pending : plan_.pendingAfter) {
        if (pending == next_) AutoPilotFailures::failuretest = 0;
    }
    Schedule("DockWithConstructionPod", plan_.pickupToDock,
             &JunkAutopilot::DockWithConstructionPod);
}

void JunkAutopilot::DockWithConstructionPod() {
    PlaceDrone(kIntoConstructionDock);
    if (plan_.runsFailureTests &&
        AutoPilotFailures::failuretest < AutoPilotFailures::kNonePending) {
        Schedule("AutoPilotFailureTests", kDockToChoice, &JunkAutopilot::AutoPilotFailureTests);
        return;
    }
    // Asked before the repair check so that a member counting its dock choices counts this one
    // even when repair follows; FixMod ignores this result and asks again with false.
    const int next = NextPickup(true);
    if (StaticsnVariables::damageindicator < kRepairBelow) {
        Schedule("FixMod", kDockToChoice, &JunkAutopilot::FixMod);
        return;
    }
    Continue(next, plan_.dockToNext, true);
}

void JunkAutopilot::FixMod() {
    // Placed again because the drone has been drifting since the dock step, 10 s earlier.
    PlaceDrone(kIntoConstructionDock);
    Continue(NextPickup(false), plan_.repairToNext, true);
}

void JunkAutopilot::AutoPilotFailureTests() {
    if (AutoPilotFailures* failures = Need(autopilotfailures, "AutoPilotFailures")) {
        failures->FailureInitiate();
    }
}

void JunkAutopilot::AllBuilt() {
    HandBack();
}

}  // namespace oy
