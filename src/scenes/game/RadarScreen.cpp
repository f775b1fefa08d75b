#include "scenes/game/RadarScreen.hpp"

#include "platform/ui/Widget.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void RadarScreen::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void RadarScreen::OnFrame() {
    for (SceneObject* indicator : OwnTransform().Children()) {
        if (Widget* widget = indicator->Get<Widget>()) {
            const Vec3 at = indicator->transform.LocalPosition();
            widget->SetOffset({at.x * kPixelsPerUnit, -at.y * kPixelsPerUnit});
        }
    }
    if (const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        OwnTransform().SetPosition({board->cameramain1xpos, board->cameramain1ypos, 0});
    }
}

}  // namespace oy
