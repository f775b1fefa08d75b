#pragma once
// The mission task board of the dashboard. For now it holds the class-wide `mainmenupanel` flag
// (true while the mission menu panel is open; the thruster-panel button and the radar button do
// nothing then), the small radar's button, EnableRadar, which opens and closes the large radar,
// and the docking pop-up sequence that runs when the drone docks with the moon vehicle (five
// steps a second apart; the flight buttons stay locked for the first four). The menu panel, the
// task lists, the other pop-ups and the fader panel arrive later with the mission board.
//
// One per game scene, on the dashboard.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class Button;
class CameraScript;
class ClassValues;
class StaticsnVariables;
class TextLabel;

class StandardTaskScript : public GameScript {
  public:
    static inline bool mainmenupanel = false;
    static const ClassValues classValues;

    // Scene-supplied.
    Ref<AudioSource> beep;
    ObjectHandle largeradar;    // the large radar (StandardLargeRadar)
    ObjectHandle radarpanel;    // the card behind it
    ObjectHandle popupmission;  // the mission pop-up
    Ref<TextLabel> popmissiontext;
    Ref<Button> popupclosebutton;
    // Found on creation: the blackboard, and the camera controller, whose normal zoom the open
    // radar asks for.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<CameraScript> camerascript;
    // 1 while the large radar is shown.
    int radartoggle = 0;

    void OnCreate() override;
    void OnStart() override;

    // The small radar's button: shows the large radar when it is hidden and hides it when it is
    // shown. While the menu panel is open it only notes "here" on the debug log.
    void EnableRadar();

    // The docking pop-up sequence after the drone docked with the moon vehicle: the pop-up shown
    // with the flight buttons locked, then LanderDocked1 to LanderDocked5 a second apart.
    void LanderDocked();
    // Beep and hide the mission pop-up.
    void PopupMissionClose();

    static constexpr double kDockingStepDelay = 1.0;  // seconds between the sequence's steps

  private:
    void LanderDocked1();
    void LanderDocked2();
    void LanderDocked3();
    void LanderDocked4();
    void LanderDocked5();
    struct DockingStepEntry;
    static const DockingStepEntry kDockingSteps[];
    // Step `index` of kDockingSteps: its text shown, and the next step scheduled.
    void DockingStep(int index);
    // The pop-up's text, a beep, the close button (un)locked.
    void ShowDockingText(const char* text, bool closable);
    // The flight buttons locked or unlocked (`allbuttondisabled`).
    void SetButtonsLocked(bool locked);
};

}  // namespace oy
