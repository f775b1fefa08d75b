/*
 * Shows and hides one card of buttons and guards the build reset with two taps, with SetOpen as
 * the common path that also withdraws a waiting confirmation on closing.
 */
#include "launch/LaunchReloadConsole.hpp"

#include "launch/StandardLaunchReload.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"

namespace oy {

void LaunchReloadConsole::OnCreate() {
    launchreload = FindScript<StandardLaunchReload>();
}

void LaunchReloadConsole::Toggle() {
    SetOpen(!IsOpen());
}

void LaunchReloadConsole::Close() {
    SetOpen(false);
}

bool LaunchReloadConsole::IsOpen() const {
    const SceneObject* card = panel.Get();
    return card && card->IsActiveSelf();
}

void LaunchReloadConsole::SetOpen(bool open) {
    Play(beep, "beep");
    Show(panel, open, "panel");
    if (!open) Disarm();
}

void LaunchReloadConsole::ResetBuildTap() {
    Play(beep, "beep");
    if (!armed_) {
        armed_ = true;
        if (Button* button = Need(resetbutton, "resetbutton")) button->SetText(kConfirmText);
        Schedule("Disarm", kConfirmSeconds, &LaunchReloadConsole::Disarm);
        return;
    }
    // Disarming comes before the lookup, so a missing reload script still returns the button to
    // its first-tap state.
    Disarm();
    StandardLaunchReload* reload = Need(launchreload, "StandardLaunchReload");
    if (!reload) return;
    reload->BuildReset();
    CancelScheduled();
    ReloadScene();
}

void LaunchReloadConsole::Disarm() {
    armed_ = false;
    // Without this, arming at 0 s, closing, and arming again at 2 s would let the first timer end
    // the second wait at 3 s instead of 5 s.
    CancelScheduled("Disarm");
    if (Button* button = Need(resetbutton, "resetbutton")) button->SetText(kResetText);
}

}  // namespace oy
