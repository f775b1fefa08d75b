/*
 * Detects fresh presses of Escape and sends every way of opening or closing the menu through
 * SetOpen. The panel's own active flag is the only record of whether the menu is open.
 */
#include "menus/InGameMenu.hpp"

#include "platform/Keyboard.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"

namespace oy {

void InGameMenu::OnStart() {
    escapeHeld_ = Keyboard::IsHeld(Key::Escape);
    // The menu's own beep is heard while the game stands still behind it.
    if (AudioSource* sound = beep.Get()) sound->SetPlaysWhilePaused(true);
}

void InGameMenu::OnFrame() {
    const bool held = Keyboard::IsHeld(Key::Escape);
    if (held && !escapeHeld_) Toggle();
    escapeHeld_ = held;
}

void InGameMenu::Toggle() {
    SetOpen(!IsOpen());
}

void InGameMenu::Open() {
    SetOpen(true);
}

void InGameMenu::Close() {
    SetOpen(false);
}

bool InGameMenu::IsOpen() const {
    const SceneObject* object = panel.Get();
    return object && object->IsActiveSelf();
}

void InGameMenu::SetOpen(bool open) {
    SceneObject* dialog = Need(panel, "panel");
    // Pausing without a panel would leave the game stuck: IsOpen would stay false, so Toggle could
    // only ask for open again.
    if (!dialog) return;
    dialog->SetActive(open);
    GetScene().Pause().Set(PauseReason::Menu, open);
    Play(beep, "beep");
}

}  // namespace oy
