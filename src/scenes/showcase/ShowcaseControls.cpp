/*
 * Connects the showcase's widgets to counters and flags that are read through the getters.
 * OnCreate needs the builder's fields filled first and skips those left unset. From then on the
 * listeners it registers keep the state up to date.
 */
#include "scenes/showcase/ShowcaseControls.hpp"

#include <cmath>

#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"

namespace oy {

std::string ShowcaseControls::ClickText(int clicks) {
    return "Clicks: " + std::to_string(clicks);
}

std::string ShowcaseControls::ThrottleText(float throttle) {
    // Rounds to the nearest whole per cent: 0.726 gives 73%, where a plain cast would give 72%.
    return std::to_string(static_cast<int>(std::lround(throttle * 100))) + "%";
}

void ShowcaseControls::OnCreate() {
    if (clickMe) clickMe->AddClickListener([this] { Click(); });
    if (clickCount) clickCount->SetText(ClickText(clicks_));
    WireHold(up, upHeld_, &upPresses_);
    WireHold(down, downHeld_, nullptr);
    WireHold(left, leftHeld_, nullptr);
    WireHold(right, rightHeld_, nullptr);
    if (throttle) {
        throttle_ = throttle->Value();
        throttle->AddValueListener([this](float value) { ShowThrottle(value); });
    }
    // Runs even without a slider, so the readout then shows 0%.
    ShowThrottle(throttle_);
    if (togglePanel) togglePanel->AddClickListener([this] { ToggleInfoPanel(); });
}

// The listeners keep a reference to held and a copy of presses, so both must refer to members,
// never to locals. A null presses means presses are not counted.
void ShowcaseControls::WireHold(const Ref<Button>& button, bool& held, int* presses) {
    if (!button) return;
    button->AddPressListener([&held, presses] {
        held = true;
        if (presses) ++*presses;
    });
    button->AddReleaseListener([&held] { held = false; });
}

void ShowcaseControls::Click() {
    ++clicks_;
    if (clickSound) clickSound->Play();
    if (clickCount) clickCount->SetText(ClickText(clicks_));
}

void ShowcaseControls::ToggleInfoPanel() {
    SceneObject* panel = infoPanel.Get();
    if (!panel) return;
    // The caption names what the next click will do.
    const bool show = !panel->IsActiveSelf();
    panel->SetActive(show);
    if (togglePanel) togglePanel->SetText(show ? "Hide info" : "Show info");
}

void ShowcaseControls::ShowThrottle(float value) {
    throttle_ = value;
    if (throttleReadout) throttleReadout->SetText(ThrottleText(value));
}

}  // namespace oy
