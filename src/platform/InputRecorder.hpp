#pragma once
// --record FILE: writes the inputs of a run as an input script, so that any played game can be
// replayed with --script. It records what reaches the game in the input step of each frame:
// buttons pressed and released (by a finger, the mouse or a script), slider values the player
// set, and keys that are held or let go by the time the frame runs. Values the game's own
// scripts give sliders during a tick are not inputs and are not recorded.
//
// A replay gives the same game on the same build, because every event is applied in the input
// step of the same frame. A button let go after the pointer slid off it replays as a release on
// it (a click where there was none); a key pressed and let go within one frame is not seen by
// the game and so not recorded either.

#include <array>
#include <string>
#include <vector>

#include "platform/GameLoop.hpp"
#include "platform/InputScript.hpp"
#include "platform/Keyboard.hpp"

namespace oy {

class InputRecorder : public FrameListener {
  public:
    // Register before every other listener, so the input of the frame is between its two steps.
    void BeforeFrame(GameLoop& loop) override;
    void AfterInput(GameLoop& loop) override;

    const std::vector<InputEvent>& Events() const { return events_; }
    // Writes the script; false (with a debug-log line) when the file cannot be written.
    bool Write(const std::string& file) const;

  private:
    void Watch(Scene& scene);
    void Record(InputAction action, std::string target, float value = 0);

    std::vector<InputEvent> events_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    int watchedLoad_ = -1;
    bool inInput_ = false;
    double now_ = 0;
};

}  // namespace oy
