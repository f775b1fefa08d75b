#pragma once
// The drone's docking box, a trigger at its nose. Every contact decides by the other object's tag
// what the drone has touched and acts on it: it docks with the payload the rocket lifted, captures
// a piece of space junk (a satellite of one of three looks, a telescope, one of the eleven modules
// of the abandoned ministation), plugs into the station's fuel port, or docks with the finished
// moon vehicle. Docking shows the carried item's picture on the drone (the same pictures the
// flight model hides at a drop-off), sets the blackboard's flags for it, plays the dock sound and
// reports on the CommandMod channel of the system log.
//
// Speed window: a contact is gentle when the drone's published horizontal speed lies strictly
// inside +-X (6 satellites, 16 telescopes and modules, 1 fuel port and moon vehicle) and its
// vertical speed strictly inside +-1. A contact outside it still docks, then costs a point of
// `damageindicator` (10 at the moon vehicle) with the boink sound. The payload has no window.
//
// Delayed steps, by name: "RetractPanels" 2 s after a satellite capture (the panels fold in and
// the junk field makes a replacement, 30 s later still under the autopilot, through
// "TriggerSatInstantion"), "RetractTelescopePanels" 2 s after a telescope capture, "PushAway"
// 2 s after DriftAway (a module capture pushes the drone clear by holding thrust-down).

#include <deque>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class CameraScript;
class DashBoardScript;
class StandardSatelliteControl;
class StandardTaskScript;
class StaticsnVariables;

class CommandModDockingScript : public GameScript {
  public:
    // Template-supplied: the carried items as shown on the drone, inactive until docked.
    ObjectHandle payload;
    ObjectHandle satellite;
    ObjectHandle satellite2;
    ObjectHandle satellite3;
    ObjectHandle telescope;
    ObjectHandle airlock1;
    ObjectHandle airlock2;
    ObjectHandle hab1;
    ObjectHandle hab2;
    ObjectHandle lab2;
    ObjectHandle lab3;
    ObjectHandle lab4;
    ObjectHandle lab5;
    ObjectHandle cmdpod;
    ObjectHandle storepod;
    ObjectHandle commpod;
    // Template-supplied sounds, played once at the docking box: their clips are what counts.
    Ref<AudioSource> boink;
    Ref<AudioSource> dock;
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardSatelliteControl> satellitecontrol;
    Ref<DashBoardScript> dashboardscript;
    Ref<CameraScript> camerascript;
    Ref<StandardTaskScript> standardtaskscript;

    // Horizontal limits of the speed window by what is touched; the vertical one is shared.
    static constexpr float kSatelliteWindow = 6;
    static constexpr float kTelescopeWindow = 16;
    static constexpr float kModuleWindow = 16;
    static constexpr float kFuelPortWindow = 1;
    static constexpr float kMoonVehicleWindow = 1;
    static constexpr float kVerticalWindow = 1;
    static constexpr float kBoinkVolume = 0.15f;
    static constexpr float kDockVolume = 1.0f;
    static constexpr double kRetractDelay = 2;           // seconds from a capture to its panels
    static constexpr double kPushAwayDelay = 2;          // seconds of thrust-down after DriftAway
    static constexpr double kAutopilotRefillDelay = 30;  // under the autopilot, after retracting
    static constexpr int kMoonVehicleOverspeed = 10;     // what a fast moon-vehicle docking costs

    void OnCreate() override;
    void OnTriggerContact(SceneObject& other) override;

    // The automatic push away after a module capture: thrust down as if the button were held,
    // released by PushAway 2 s later.
    void DriftAway();

  private:
    // The rule families, in the order they are tried; each returns false when `other` does not
    // carry one of its tags.
    bool DockPayload(SceneObject& other, StaticsnVariables& board);
    bool CaptureSatellite(SceneObject& other, StaticsnVariables& board);
    bool CaptureTelescope(SceneObject& other, StaticsnVariables& board);
    bool CaptureModule(SceneObject& other, StaticsnVariables& board);
    bool FuelUp(const SceneObject& other, StaticsnVariables& board);
    bool DockMoonVehicle(const SceneObject& other, StaticsnVariables& board);
    // A piece of junk taken on board: its picture shown, its flag and `satellitepayload` set,
    // the station as the next target, the dock sound.
    void CarryJunk(const ObjectHandle& picture, const char* what, bool StaticsnVariables::*flag,
                   StaticsnVariables& board);

    // Delayed steps.
    void PushAway();
    void RetractPanels();
    void RetractTelescopePanels();
    void TriggerSatInstantion();
    // The junk field's replacement for the oldest capture still owed one.
    void ReplaceCapturedSatellite();

    // Strictly inside +-horizontal and +-kVerticalWindow, by the published velocity.
    static bool InsideWindow(float horizontal);
    // A point of damage, the boink and the collision line, unless inside the window.
    void DamageUnlessInside(float horizontal);
    void PlayAtBox(const Ref<AudioSource>& sound, float volume, const char* what);

    // Satellite numbers captured whose replacement is still to come, oldest first: a second
    // capture before the first one's panels are in must not take over the first's number.
    std::deque<int> owedsatellites_;
};

}  // namespace oy
