#pragma once
// The dashboard's AUTO button shows the autopilot's state: every frame tick the button is lit
// green with white text while the autopilot is on (`autopilononoff`), and in the dashboard's
// plain blue with dim text while it is off, so the player sees on the switch itself whether a
// press hands the flight over or takes it back.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/render/Color.hpp"

namespace oy {

class Button;
class StaticsnVariables;

class AutoPilotSwitchLight : public Script {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Ref<Button> button;                        // scene-supplied: the AUTO button

    static constexpr Color kOn = Color::Hex(0x1f9d55);   // green: flying itself
    static constexpr Color kOff = Color::Hex(0x24436f);  // the dashboard's secondary blue
    static constexpr Color kOnText = Color::Hex(0xffffff);
    static constexpr Color kOffText = Color::Hex(0xa9bdd6);  // dim, as other idle captions

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace oy
