/*
 * Moves the events due each frame into the run: Apply sends keys straight to the Keyboard and the
 * rest to an installed handler, then logs whatever was not handled.
 */
#include "platform/ScriptedInput.hpp"

#include "platform/DebugLog.hpp"
#include "platform/Keyboard.hpp"
#include "platform/QuotedText.hpp"

namespace oy {

ScriptedInput::ScriptedInput(std::vector<InputEvent> events) : player_(std::move(events)) {}

void ScriptedInput::BeforeFrame(GameLoop& loop) {
    for (const InputEvent& event : player_.TakeDue(loop.RunTime())) Apply(event);
}

void ScriptedInput::Apply(const InputEvent& event) {
    bool handled = false;
    switch (event.action) {
        case InputAction::KeyDown:
        case InputAction::KeyUp:
            // An unknown key name leaves handled false, so it is reported below and no key
            // changes.
            if (const auto key = Keyboard::FromName(event.target)) {
                Keyboard::SetHeld(*key, event.action == InputAction::KeyDown);
                handled = true;
            }
            break;
        case InputAction::Screenshot:
            // Calling an empty std::function throws, so it is tested first; without a handler the
            // event counts as unhandled.
            handled = screenshots_ && screenshots_(event);
            break;
        case InputAction::Press:
        case InputAction::Release:
        case InputAction::Click:
        case InputAction::Slider:
            handled = controls_ && controls_(event);
            break;
    }
    if (!handled) {
        DebugLog::Write("input script line " + std::to_string(event.line) + ": nothing in this " +
                        "run answers to " + Quoted(FormatInputEvent(event)) + "; it is skipped");
    }
}

}  // namespace oy
