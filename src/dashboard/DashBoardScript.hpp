#pragma once
// The dashboard panel: the player's control desk for rocket and drone. It turns button presses
// into flags and levels on the blackboard (StaticsnVariables), where the flight models read them:
// the six navigation-thrust buttons (a flag held while pressed), the main engine up and down
// buttons (level 0 to 1 in steps of 0.2, indicator 0 to 5), the rocket's rotation slider, the
// three stage-eject buttons (stage 1, peak, panel), the landing gear, and the switch between the
// rocket's panels and the drone's (lander) panels.
//
// Each frame tick it disables the flight buttons while the blackboard says so, unlocks the
// rotation slider after launch above height 30, and unlocks the eject buttons in order as the
// rocket's fuel runs out. The peak eject creates the drone. Other scripts (aborts, autopilot,
// docking) call the public operations directly, exactly as the buttons do.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Template.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StaticsnVariables;

class DashBoardScript : public GameScript {
  public:
    // Scene-supplied controls and panels, the script's state, and the references it finds
    // (and the log, GameScript).
    Ref<Slider> rocketrotationslider;
    ObjectHandle rocketcontrolpanel;
    ObjectHandle landercontrolpanel;
    ObjectHandle rocketfuelpanel;
    ObjectHandle landerfuelpanel;
    Ref<Button> left;
    Ref<Button> right;
    Ref<Button> up;
    Ref<Button> down;
    Ref<Button> tright;
    Ref<Button> tleft;
    Ref<Button> mainup;
    Ref<Button> maindown;
    Ref<Button> geardown;
    float mainenginethrustlevelincrementer = 0.2f;
    Ref<Button> stage1btneject;
    int stage1audioint = 0;
    Ref<AudioSource> stage1audio;
    Ref<Button> stage2btneject;
    Ref<Button> stage3btneject;
    Template commandmodprefab;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<AudioSource> seperationnoise;
    Ref<AudioSource> undock;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Navigation thrust: press sets the flag, release clears it.
    void NavThrustDownDownButton();
    void NavThrustDownUpButton();
    void NavThrustUpDownButton();
    void NavThrustUpUpButton();
    void NavThrustLeftDownButton();
    void NavThrustLeftUpButton();
    void NavThrustRightDownButton();
    void NavThrustRightUpButton();
    void NavThrustTopLeftDownButton();
    void NavThrustTopLeftUpButton();
    void NavThrustTopRightDownButton();
    void NavThrustTopRightUpButton();

    // Main engine: one step of 0.2 up or down; presses outside 0..1 are ignored.
    void IncreaseMainEngine();
    void DecreaseMainEngine();

    // Shows the rocket panels while `dashtoggle` is set, the drone's panels while it is clear.
    void DashToggleManual();

    // Stage ejects: stage 1, the peak (creates the drone), the panel (frees it).
    void Stage1Eject();
    void PeakEject();
    void PanelEject();

    // Toggles the landing gear (`reentry`) and reports it on the system log.
    void LandingGear();

    // Back to the launch state (for a reset control of the scene).
    void ScriptReset();

    // Where the peak eject creates the drone (it then places itself on the rocket).
    static constexpr Vec3 kDroneSpawn{5000.0f, 5000.0f, 0.0f};

  private:
    // The start-of-scene set-up.
    void DelayStart();
    // The three eject buttons and the rotation slider not interactable.
    void LockEjectControls();
    void SetFlightButtonsInteractable(bool interactable);
    void SetFlag(bool StaticsnVariables::*flag, bool value);
    void ClearNavigationFlags();
    void ClearSeparationFlags();
    bool DroneExists() const;
    // The blackboard, or null (reported once) when the scene has none.
    StaticsnVariables* Board();

    ObjectHandle createddrone_;  // the drone made by the last peak eject
};

}  // namespace oy
