#pragma once
// Plays an input script (see InputScript.hpp) into the running game: at the start of each frame
// the events that have fallen due by the run's simulated time are applied. Keys go to the
// Keyboard; controls (press, release, click, slider) and screenshots go to handlers that the
// interface and the drawing backend install; an event nobody handles is reported once on the
// debug log with its line, so a script that does nothing never passes silently.

#include <functional>
#include <vector>

#include "platform/GameLoop.hpp"
#include "platform/InputScript.hpp"

namespace oy {

class ScriptedInput : public FrameListener {
  public:
    using Handler = std::function<bool(const InputEvent& event)>;  // true: handled

    explicit ScriptedInput(std::vector<InputEvent> events);

    // Handles press, release, click and slider events (the interface's controls).
    void SetControlHandler(Handler handler) { controls_ = std::move(handler); }
    // Handles screenshot events (the drawing backend).
    void SetScreenshotHandler(Handler handler) { screenshots_ = std::move(handler); }

    void BeforeFrame(GameLoop& loop) override;
    bool Finished() const { return player_.Finished(); }

  private:
    void Apply(const InputEvent& event);

    InputScriptPlayer player_;
    Handler controls_;
    Handler screenshots_;
};

}  // namespace oy
