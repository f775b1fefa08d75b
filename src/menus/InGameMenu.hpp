#pragma once
// The in-game menu of the game scene: a dialog over the dashboard that holds the scene changes
// (restart the mission, back to the main menu). The dashboard's menu button opens and closes it,
// and so does the Escape key on a desktop: the menu toggles when the key goes down, so holding
// it toggles once. A key already held when the scene starts (the press that left the previous
// scene) does nothing until it is let go. A phone's Back and the browser's back gesture arrive as
// Escape. While the menu is open the game is paused (the scene's clock, physics, delayed calls,
// other scripts' ticks and sounds stand still); the menu itself runs while paused, and its beep
// is heard.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;

class InGameMenu : public Script {
  public:
    ObjectHandle panel;     // (scene) the menu dialog, hidden while the game is flown
    Ref<AudioSource> beep;  // (scene) button sound

    void OnStart() override;
    void OnFrame() override;
    bool RunsWhilePaused() const override { return true; }

    void Toggle();
    void Open();
    void Close();
    bool IsOpen() const;

  private:
    void SetOpen(bool open);

    bool escapeHeld_ = false;
};

}  // namespace oy
