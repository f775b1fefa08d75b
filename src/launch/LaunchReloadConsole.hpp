#pragma once
// The dashboard's test console: a card of buttons, one per launch reload operation, opened and
// closed by the dashboard's TEST button and closed by its own close button. The buttons call
// StandardLaunchReload directly; this script owns only the card and the guard on "Reset build".
//
// Resetting the build erases a player's progress, so one tap only arms it: the button then reads
// "Sure?" for kConfirmSeconds, and a second tap in that time resets. Waiting longer, or closing
// the console, disarms it. A confirmed reset reloads the scene at once, so the new game starts
// from the erased store and no value of the old game still in memory is saved back over it.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class Button;
class StandardLaunchReload;

class LaunchReloadConsole : public Script {
  public:
    ObjectHandle panel;                      // (scene) the console card
    Ref<Button> resetbutton;                 // (scene) "Reset build"
    Ref<AudioSource> beep;                   // (scene) button sound
    Ref<StandardLaunchReload> launchreload;  // found on creation

    // Long enough to read "Sure?" and tap again; short enough that a tap much later, by
    // accident, starts over instead of erasing the game.
    static constexpr double kConfirmSeconds = 3.0;
    static constexpr std::string_view kResetText = "Reset build";
    static constexpr std::string_view kConfirmText = "Sure?";

    void OnCreate() override;

    void Toggle();
    void Close();
    bool IsOpen() const;
    // The "Reset build" button: the first tap arms, a second tap while armed resets.
    void ResetBuildTap();
    bool IsArmed() const { return armed_; }

  private:
    void SetOpen(bool open);
    void Disarm();

    bool armed_ = false;
};

}  // namespace oy
