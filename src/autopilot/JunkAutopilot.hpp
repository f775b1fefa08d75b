#pragma once
// The shared design of the three junk collection autopilots of mission two (AutoPilotMinistation,
// AutoPilotTelescopes, AutoPilotSatellites). They work by placement: while the autopilot is on,
// every piece of junk is parked at a fixed place of the scene, so a pickup puts the drone
// "Drone0" at a fixed point beside its piece, nose towards it and creeping at it, and the
// contact does the capture. A fixed time later the drone is put in front of the construction dock
// at (2994.42, 5000), nose right and drifting in at 1 unit a second, so the piece is fed into the
// recycle pod, and the next pickup follows. With nothing left to collect the mission-two
// autopilot (AUtoPilotSpaceBrief) chooses again.
//
// One chain of delayed calls at a time, each step named as the game names it:
//   Begin -> pickup ("Module3", "Telescope1", "Sat7", ...) -> DockWithConstructionPod -> then,
//   10 s after the dock, the first that holds: the failure tests when they are pending and this
//   member runs them (AutoPilotFailureTests; the chain ends, the tests take over); the repair wait
//   when the drone's condition is below 9 (FixMod: back at the dock, the next pickup later); the
//   next pickup.
// The members differ only by a Plan (their pickups, delays and which pickups make the failure
// tests pending) and by how they choose the next pickup (NextPickup). A Begin cancels a chain
// still pending, so two chains never run at once; switching the autopilot off ends the chain
// (Stop, called by AUtoPilotSpaceBrief).
//
// Units: seconds of scene time; placements as Placement.hpp.

#include <string>

#include "autopilot/Placement.hpp"
#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AUtoPilotSpaceBrief;
class AutoPilotFailures;
class PhysicsBody;
class StaticsnVariables;

class JunkAutopilot : public Script {
  public:
    // Found at start.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<AUtoPilotSpaceBrief> apspacebrief;
    Ref<AutoPilotFailures> autopilotfailures;  // not used by a member that never runs the tests
    // Found at Begin.
    ObjectHandle player;
    Ref<PhysicsBody> prb2d;

    // Seconds from the dock placement to the failure tests or the repair wait: the drift of
    // about 9 units has fed the piece into the dock by then.
    static constexpr double kDockToChoice = 10;
    // Below this condition the drone waits at the dock for repair before the next pickup.
    static constexpr int kRepairBelow = 9;

    struct Plan {
        const char* pickupName;    // the pickups are this name with their number
        const Placement* pickups;  // pickup 1 first
        int pickupCount;
        double beginToPickup;
        double pickupToDock;
        double dockToNext;    // dock placement to the next pickup (or AllBuilt)
        double repairToNext;  // repair wait to the next pickup
        bool runsFailureTests;
        int pendingAfter[2];        // the pickups that make the failure tests pending (0: none)
        bool handsBackViaAllBuilt;  // at the dock with nothing left: AllBuilt after dockToNext
    };

    void OnStart() override;

    // ---- The chain's steps (delayed calls of this script) ------------------------------------
    void Pickup();  // the chosen pickup, scheduled under its own name
    void DockWithConstructionPod();
    void FixMod();
    void AutoPilotFailureTests();
    void AllBuilt();
    // Ends the chain.
    void Stop() { CancelScheduled(); }

    // The name of pickup `number` ("Module3").
    std::string PickupName(int number) const;
    // The pickup the chain goes to next (1 on), 0 before any.
    int ChosenPickup() const { return next_; }

  protected:
    explicit JunkAutopilot(const Plan& plan) : plan_(plan) {}
    // Starts the chain: nothing while the autopilot is off.
    void Begin();
    // The next pickup (1 to pickupCount), or 0 when nothing is left. `atDock` is true at the
    // dock's choice (which the satellites count), false at Begin and after the repair wait.
    virtual int NextPickup(bool atDock) = 0;

    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }

  private:
    // Schedules pickup `next` after `seconds`, or hands back when it is 0: through AllBuilt when
    // the plan says so and `viaAllBuilt`, otherwise at once.
    void Continue(int next, double seconds, bool viaAllBuilt);
    void HandBack();
    bool PlaceDrone(const Placement& placement);

    const Plan& plan_;
    int next_ = 0;
};

}  // namespace oy
