#pragma once
// The dashboard's gear label: every frame tick its text is green while the landing gear is
// lowered (`reentry`) and grey while it is raised, so the player sees the gear's state on the
// button that toggles it.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/render/Color.hpp"

namespace oy {

class Button;
class StaticsnVariables;

class StandardGearDownColour : public Script {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Ref<Button> text;                          // scene-supplied: the gear button with its label

    static constexpr Color kDown = Color::Hex(0x4dff88);  // bright green: legs out
    static constexpr Color kUp = Color::Hex(0xa0a8b4);    // grey: legs tucked away

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace oy
