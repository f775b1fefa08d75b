/*
 * Recolours the gear button's text from the blackboard's `reentry` flag every frame, so a change
 * made elsewhere needs no call to this script.
 */
#include "drone/StandardGearDownColour.hpp"

#include "platform/ui/Button.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardGearDownColour::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardGearDownColour::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    Button* label = Need(text, "text");
    if (!board || !label) return;
    label->SetTextColor(board->reentry ? kDown : kUp);
}

}  // namespace oy
