#pragma once
// The mission-two autopilot: the short-cut space autopilot that places the drone "Drone0" at
// known points with a small velocity instead of steering, so that the game's own contacts do the
// rest (the delivery at the build location, the feeding of the construction dock, the docking
// with the moon vehicle). It chooses from the build stage, the docked payload, the pending
// failure tests, the ministation's salvage state and the telescopes' capture states; it hands
// the junk collection to the three junk autopilots (AutoPilotMinistation, AutoPilotTelescopes,
// AutoPilotSatellites), which call SelectTarget() again when they have nothing left, and the
// failure tests to AutoPilotFailures. At stage 13 it docks the drone with the moon vehicle and
// places the vehicle over the moon for its landing.
//
// It starts, like the steering autopilot (AutopilotSpace), when AutoPilot sets `inspace`: once
// per rise of the flag while the autopilot is on, it asks the space launch panel to launch a
// drone from the finished station and acquires the drone 10 s later.
//
// Who flies what in the "Game" scene, which carries both: mission one (build stages 0 to 3) is
// the steering autopilot's, mission two (stages 4 to 12) and stage 13 are this one's. At its
// acquisition below stage 4 this autopilot stands aside and watches the build stage every 5 s;
// once the steering autopilot's last delivery of mission one has raised it to 4, it waits for
// the construction dock (AllStop) and chooses. The steering autopilot in turn stands aside from
// stage 4 in a scene that carries this one. SelectTarget() itself keeps every rule, stages 0 to 3
// included, for a scene that has this autopilot alone.
//
// Switching the autopilot off stops every pending placement, its own and the junk autopilots'
// (a drone the player flies is not moved behind their back); switched on again it starts anew.
// A drone handed back carrying a piece of junk is first placed into the construction dock, so
// the next pickup does not put a second piece aboard.
//
// Units: world units, world units per second, degrees; seconds of scene time.

#include "autopilot/Placement.hpp"
#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AutoPilotFailures;
class AutoPilotMinistation;
class AutoPilotSatellites;
class AutoPilotTelescopes;
class DashBoardScript;
class DashboardCommandModLaunch;
class PhysicsBody;
class StandardSpaceStationBuilder;
class StaticsnVariables;

class AUtoPilotSpaceBrief : public Script {
  public:
    // Found on creation.
    Ref<StandardSpaceStationBuilder> spacestationbuilder;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;
    Ref<DashboardCommandModLaunch> launchscript;
    Ref<AutoPilotMinistation> apministation;
    Ref<AutoPilotSatellites> apsatellites;
    Ref<AutoPilotTelescopes> aptelescopes;
    Ref<AutoPilotFailures> autopilotfailures;
    // Found at acquisition: the drone; at MoonLandingAcquire: the moon vehicle.
    ObjectHandle player;
    Ref<PhysicsBody> prb2d;
    ObjectHandle player3;
    Ref<PhysicsBody> prb2d3;
    int track1 = 0, track2 = 1;  // start latch on `inspace`

    // The build stages: the fuel pod's delivery ends mission one at kFuelPodStage, mission two
    // runs from kMissionTwo, the moon vehicle at kAllBuilt.
    static constexpr int kFuelPodStage = 3;
    static constexpr int kMissionTwo = 4;
    static constexpr int kLastJunkStage = 12;
    static constexpr int kAllBuilt = 13;
    // The construction dock is assembled once `animator` reaches this.
    static constexpr int kDockAssembled = 4;
    // Seconds: from the rise of `inspace` to the acquisition (the launched drone is clear of its
    // bay), the build-stage watch below mission two, a missing drone looked for again.
    static constexpr double kAcquisitionDelay = 10;
    static constexpr double kWatchDelay = 5;
    static constexpr double kLookAgainDelay = 1;

    // The placements. At the build location for the Build button (the rotation kept).
    static constexpr Vec2 kBuildLocation{2992.42f, 5000};
    // Over the landing area, sinking at 2, the gear lowered.
    static constexpr Placement kLandingArea{{228.4f, 0}, 0, {0, -2}};
    // Nose down over the moon vehicle's docking box, sinking onto it.
    static constexpr Placement kOverMoonVehicle{{3019.99f, 4996.32f}, 180, {0, -0.5f}};
    // The moon vehicle just under the moon's surface, rising onto it.
    static constexpr Placement kOverTheMoon{{0.56f, 9999}, 180, {0, 0.1f}};

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // The decision step: called by the acquisition, by its own delayed calls and by the junk
    // autopilots when they have nothing left.
    void SelectTarget();
    // Starts the docking with the moon vehicle (the scene may bind it).
    void AllAnimeCompleted() { DockWithMoonVehicle(); }

    // ---- Steps, run directly or as delayed calls of its own ----------------------------------
    void Acquisition();
    void WatchMissionOne();
    void StationDock();
    void Build();
    void AllStop();
    void Land();
    void DockWithMoonVehicle();
    void MoonLandingAcquire();
    void MoonLanding();

  private:
    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }
    // The drone, looked up by name while the handle reads empty (reported once when missing).
    SceneObject* Drone();
    void PlaceDrone(const Placement& placement);
    // The take-over: every pending placement stops, once.
    void LetGo();

    bool flying_ = false;  // the switch was on at the last tick
};

}  // namespace oy
