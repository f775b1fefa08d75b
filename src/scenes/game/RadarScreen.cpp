#include "scenes/game/RadarScreen.hpp"

#include <cstddef>

#include "platform/ui/TextLabel.hpp"
#include "platform/ui/Widget.hpp"
#include "scenes/game/RadarLabelPlacer.hpp"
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
    PlaceLabels();
    if (const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        OwnTransform().SetPosition({board->cameramain1xpos, board->cameramain1ypos, 0});
    }
}

void RadarScreen::PlaceLabels() {
    RadarLabelPlacer::Indicators indicators{};
    std::array<TextLabel*, target::kCount> labelWidgets{};
    float dotSize = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SceneObject* label = labels[i].Get();
        SceneObject* dot = label ? label->transform.Parent() : nullptr;
        TextLabel* labelWidget = label ? label->Get<TextLabel>() : nullptr;
        const Widget* dotWidget = dot ? dot->Get<Widget>() : nullptr;
        if (!labelWidget || !dotWidget) continue;
        labelWidgets[i] = labelWidget;
        dotSize = dotWidget->Size().x;
        indicators[i] = {dot->IsActiveSelf(), dotWidget->Offset(), labelWidget->Size()};
    }
    const RadarLabelPlacer::Sides sides =
        RadarLabelPlacer::Place(indicators, StaticsnVariables::dashindicatortarget, dotSize);
    const float reach = dotSize + RadarLabelPlacer::kLabelGap;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        TextLabel* label = labelWidgets[i];
        if (!label) continue;
        const RadarLabelPlacer::Side side = sides[i];
        label->Owner().SetActive(side != RadarLabelPlacer::Side::Hidden);
        if (side == RadarLabelPlacer::Side::Right) {
            label->SetAnchor(Anchor::Left);
            label->SetOffset({reach, 0});
            label->SetAlign(TextAlign::Left);
        } else if (side == RadarLabelPlacer::Side::Left) {
            label->SetAnchor(Anchor::Right);
            label->SetOffset({-reach, 0});
            label->SetAlign(TextAlign::Right);
        }
    }
}

}  // namespace oy
