#pragma once
// The launch autopilot: it flies a whole launch from the pad through the same controls as the
// player. It presses the launch panel's buttons in order (InPlace, fuel, retract, GO), keeps the
// launch stress in range during the climb with the rocket's rotation slider, ejects stage 1, the
// peak and the panel from the dashboard, and then brings the freed drone back onto the payload
// the rocket carries: speed match (ahead of the rocket), alignment (nose turned back onto the
// rocket's axis), approach (back onto the payload's docking ring) until the payload docks.
//
// It runs while the blackboard's `autolaunch` is set (AutoPilot sets it; clearing it returns
// this script to idle on its next frame tick). The launch is a chain of delayed calls of this
// script, by name; a step that waits re-polls itself every second until its condition holds, and
// every step does nothing at all once `autolaunch` is clear, which ends the chain.
//
// Speeds: a = cmdmodxvelocity + cmdmodyvelocity (the drone) against b = rocketxvelocity +
// rocketyvelocity (the rocket with the payload), in world units a second; angles are Euler z in
// degrees, 0 to 360.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class DashboardLaunch;
class Slider;
class StaticsnVariables;

class AutoPilotLaunch : public GameScript {
  public:
    int int1 = 0;  // start latch of an automatic launch
    int int2 = 1;
    // Found on creation.
    Ref<DashboardLaunch> dashbooardlaunch;
    Ref<DashBoardScript> dashboardscript;
    Ref<StaticsnVariables> staticsnvariables;
    ObjectHandle rocket;               // the launched rocket ("Rocket/RedesignedRocket")
    ObjectHandle commandmod;           // the freed drone ("Drone0")
    bool launchcommandmob = false;     // the drone has been found; formation flight may begin
    Ref<Slider> rocketrotationslider;  // scene: the dashboard's rocket rotation slider
    bool payloadsync = false;          // alignment phase active (set with payloadsyncint)
    int payloadsyncint = 0;
    bool dock = false;  // approach phase active (set with dockint)
    int dockint = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The launch chain, run as delayed calls of this script (see the top of this file).
    void LaunchRocket1();
    void LaunchRocket2();
    void LaunchRocket3();
    void Go();
    void Stage1Seperation();
    void Stage2Seperation();
    void UndockLaunch();
    void CommandModDefine();
    void RotationPayload();
    void Dock();
    void LaunchComplete();

    // The climb's stress band: below the low mark the rocket is turned right at kSteerRight,
    // above the high mark the slider is centred; in between it is left alone.
    static constexpr float kStressLow = 2;
    static constexpr float kStressHigh = 8;
    static constexpr float kSteerRight = 2;
    static constexpr float kSteerNone = 0;
    // Formation flight: the drone pulls ahead until it is this much faster than the rocket, and
    // is brought back until it is this much slower (the approach onto the payload).
    static constexpr float kAheadMargin = 0.1f;
    static constexpr float kApproachMargin = 0.8f;
    // The alignment window: the drone's heading within this many degrees of the rocket's
    // reversed heading.
    static constexpr float kAlignWindow = 2;
    // The rocket's angle above which the drone can align (leaning right of upright).
    static constexpr float kRocketLeanMin = 180;
    // Seconds of the chain.
    static constexpr double kPoll = 1;          // a waiting step looks again
    static constexpr double kStepDelay = 1;     // between two launch steps
    static constexpr double kDefineDelay = 2;   // panel eject to looking up the drone
    static constexpr double kDriftAhead = 7.5;  // ahead of the rocket before turning round
    static constexpr double kToDock = 1;        // aligned to the approach
    static constexpr double kToComplete = 1;    // slowed down to the launch's end

  private:
    // Back to idle: the phases and the start latch as at scene start.
    void ResetPhases();
    void StressControl(float stress);
    void FormationFlight(StaticsnVariables& board);
    void Align(StaticsnVariables& board);
    // True while the automatic launch runs; a step that finds it clear does nothing.
    bool Running();
    // Re-schedules the waiting `step` after a second when `ready` is false; true when ready.
    bool WaitFor(bool ready, const char* step, void (AutoPilotLaunch::*operation)());
    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }
};

}  // namespace oy
