/*
 * Turns a run's input into a list of script events and writes them out as text. Buttons and
 * sliders report through listeners added once per scene load, and these record only between
 * BeforeFrame and AfterInput; keys are polled in AfterInput and compared with the state last seen.
 * Events of one frame share the time taken in BeforeFrame, so the list is already in time order.
 */
#include "platform/InputRecorder.hpp"

#include <fstream>

#include "platform/DebugLog.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"

namespace oy {

void InputRecorder::BeforeFrame(GameLoop& loop) {
    now_ = loop.RunTime();
    // A new scene has new controls: listen to them from its first frame on.
    if (Scene* scene = loop.Director().Active();
        scene && loop.Director().LoadCount() != watchedLoad_) {
        watchedLoad_ = loop.Director().LoadCount();
        Watch(*scene);
    }
    inInput_ = true;
}

void InputRecorder::AfterInput(GameLoop& /*loop*/) {
    inInput_ = false;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const Key key = static_cast<Key>(i);
        const bool held = Keyboard::IsHeld(key);
        // Only a change is recorded: a key held for ten frames gives one KeyDown, then one KeyUp
        // when it is let go.
        if (held == held_[i]) continue;
        held_[i] = held;
        Record(held ? InputAction::KeyDown : InputAction::KeyUp, std::string(Keyboard::Name(key)));
    }
}

void InputRecorder::Watch(Scene& scene) {
    for (Button* button : scene.FindScripts<Button>()) {
        const std::string path = button->Owner().Path();
        // The path is copied into the listener because the local ends with this loop pass; the
        // captured `this` means the recorder must outlive the listener's last call.
        button->AddPressListener([this, path] {
            if (inInput_) Record(InputAction::Press, path);
        });
        button->AddReleaseListener([this, path] {
            if (inInput_) Record(InputAction::Release, path);
        });
    }
    for (Slider* slider : scene.FindScripts<Slider>()) {
        const std::string path = slider->Owner().Path();
        slider->AddValueListener([this, path](float value) {
            if (inInput_) Record(InputAction::Slider, path, value);
        });
    }
}

void InputRecorder::Record(InputAction action, std::string target, float value) {
    InputEvent event;
    event.time = now_;
    event.action = action;
    event.target = std::move(target);
    event.value = value;
    event.line = static_cast<int>(events_.size()) + 1;
    events_.push_back(std::move(event));
}

bool InputRecorder::Write(const std::string& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "# Inputs recorded by orbitalyard --record; replay with --script.\n";
    for (const InputEvent& event : events_) out << FormatInputEvent(event) << '\n';
    // Stream errors stick, so this one test also catches a failed open or an earlier failed write.
    if (!out.flush()) {
        DebugLog::Write("could not write the recorded inputs to " + file);
        return false;
    }
    return true;
}

}  // namespace oy
