#include "menus/InGameMenu.hpp"

#include "platform/Keyboard.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"

namespace oy {

void InGameMenu::OnStart() {
    escapeHeld_ = Keyboard::IsHeld(Key::Escape);
}

void InGameMenu::OnFrame() {
    const bool held = Keyboard::IsHeld(Key::Escape);
    if (held && !escapeHeld_) Toggle();
    escapeHeld_ = held;
}

void InGameMenu::Toggle() {
    Show(!IsOpen());
}

void InGameMenu::Open() {
    Show(true);
}

void InGameMenu::Close() {
    Show(false);
}

bool InGameMenu::IsOpen() const {
    const SceneObject* object = panel.Get();
    return object && object->IsActiveSelf();
}

void InGameMenu::Show(bool shown) {
    SceneObject* object = panel.Get();
    if (!object) return;
    object->SetActive(shown);
    if (AudioSource* source = beep.Get()) source->Play();
}

}  // namespace oy
