#pragma once
// The station behind the main menu: turns its centre about the screen axis at 5 degrees per
// second, clockwise.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class MainMenuStation : public Script {
  public:
    ObjectHandle centre;  // (scene) the object that turns

    // Degrees per second about the screen axis (negative: clockwise).
    static constexpr float kDegreesPerSecond = -5.0f;

    void OnFrame() override;
};

}  // namespace oy
