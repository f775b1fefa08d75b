#pragma once
// The Showcase scene's controls and what they leave behind: it counts clicks on "Click me" and
// shows them, keeps one held flag per thruster button (each button answers its own finger, so
// two can be held at once), counts presses of Up, follows the throttle slider and shows it in
// per cent, and lets the toggle button show and hide the info panel.
//
// The scene builder fills the fields below, then the creation step wires the listeners. The
// values are what the "Showcase" section of the state dump writes, so that the window and
// replay tests can check from outside what a click or a hold did.

#include <string>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class Button;
class Slider;
class TextLabel;

class ShowcaseControls : public Script {
  public:
    // Scene fields, filled by the builder.
    Ref<Button> clickMe;
    Ref<AudioSource> clickSound;  // a beep on every click
    Ref<TextLabel> clickCount;
    Ref<Button> up, down, left, right;
    Ref<Slider> throttle;
    Ref<TextLabel> throttleReadout;
    Ref<Button> togglePanel;
    ObjectHandle infoPanel;

    void OnCreate() override;

    // What the controls did so far.
    int Clicks() const { return clicks_; }
    bool UpHeld() const { return upHeld_; }
    bool DownHeld() const { return downHeld_; }
    bool LeftHeld() const { return leftHeld_; }
    bool RightHeld() const { return rightHeld_; }
    int UpPresses() const { return upPresses_; }
    float Throttle() const { return throttle_; }

    // The texts the labels show for a count and a throttle setting.
    static std::string ClickText(int clicks);
    static std::string ThrottleText(float throttle);

  private:
    void Click();
    void ToggleInfoPanel();
    void ShowThrottle(float value);
    // Press sets the flag, release clears it.
    static void WireHold(const Ref<Button>& button, bool& held, int* presses);

    int clicks_ = 0;
    bool upHeld_ = false, downHeld_ = false, leftHeld_ = false, rightHeld_ = false;
    int upPresses_ = 0;
    float throttle_ = 0;
};

}  // namespace oy
