/*
 * Repaints the AUTO button each frame tick from the autopilot switch, keeping no state between
 * ticks.
 */
#include "autopilot/AutoPilotSwitchLight.hpp"

#include "platform/ui/Button.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void AutoPilotSwitchLight::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void AutoPilotSwitchLight::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    Button* shown = Need(button, "button");
    // With either reference missing, the button keeps its last colours.
    if (!board || !shown) return;
    const bool on = board->autopilononoff;
    shown->SetColor(on ? kOn : kOff);
    shown->SetTextColor(on ? kOnText : kOffText);
}

}  // namespace oy
