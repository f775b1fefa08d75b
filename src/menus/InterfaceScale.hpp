#pragma once
// The interface scale the game draws at, from the stored one: the options page stores it, this
// applies it to the renderer (RenderContext::SetInterfaceScale), at start and after every store,
// so a change shows at once. While none was ever stored the default (the designed size) is used,
// and nothing is stored until the player moves the slider. Scales are fractions: 1 is the
// designed size, RenderContext's range (0.8 to 1) the choice; the page offers steps of kStep.

namespace oy {

class InterfaceScale {
  public:
    InterfaceScale() = delete;

    // Steps of five percent: finer ones cannot be told apart, and whole steps keep the canvas
    // from changing under a finger at every pixel of a drag.
    static constexpr float kStep = 0.05f;

    // The stored scale, or the default while none was stored.
    static float Current();
    static void ApplyStored();
    // Rounds to a step within the range, stores and applies it; returns what was stored.
    static float Store(float scale);
    // The scale's text on the options page, "100%".
    static int Percent(float scale);
};

}  // namespace oy
