#pragma once
// The autopilot's switch and hand-over logic, on the scene object "AutoPilot" beside
// AutoPilotLaunch. It turns the autopilot on or off (the dashboard's AUTO button), works out
// from the camera focus which phase the game is in (DiscoverState: the pad starts a launch, a
// free drone its next target in space) and passes control on after a launch (the payload docked:
// the space autopilot flies it to the station), after a station docking and after a landing
// (the next launch).
//
// Each hand-over is a latch (Latch.hpp): the first value of the pair is 1 while its condition
// holds, the second 1 while the reaction is still due. The on state survives scene reloads
// through the class-wide `autopilotscenesurvivor`, which the main menu's autoplay also sets.
// Times are seconds of scene time.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AutoPilotLaunch;
class StaticsnVariables;

class AutoPilot : public GameScript {
  public:
    // Found on creation.
    Ref<AutoPilotLaunch> autopilotlaunch;
    Ref<StaticsnVariables> staticsnvariables;
    int int1 = 0;  // switch-on latch
    int int2 = 1;
    int payloadint1 = 0;  // launch-complete latch
    int payloadint2 = 1;
    int stationdockint1 = 0;  // station-docking latch
    int stationdockint2 = 1;
    int landingint1 = 0;  // landing latch
    int landingint2 = 1;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Toggles the autopilot; a press during an automatic launch is ignored.
    void AutoPilotSwitch();
    // Hands over to the space autopilot (sets `inspace`) and re-arms the latches 2 s later.
    void SelectNextTarget();

    // Run at once or as delayed calls of the autopilot itself. DiscoverState starts nothing
    // while the autopilot is off.
    void DiscoverState();
    void VectortoStation();
    void PausetoReLaunch();
    void ResetInts();

    // Delays of the hand-overs, seconds.
    static constexpr double kDiscoverDelay = 5;     // after a switch-on or a landing
    static constexpr double kToStationDelay = 6;    // after the payload has docked
    static constexpr double kNextTargetDelay = 15;  // after a station docking
    static constexpr double kResetIntsDelay = 2;    // re-arming after a hand-over

  private:
    StaticsnVariables* Board() { return Need(staticsnvariables, "StaticsnVariables"); }
};

}  // namespace oy
