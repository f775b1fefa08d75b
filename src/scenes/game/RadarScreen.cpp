/*
 * Turns the radar's result into dashboard widgets in two steps each tick: dots first, then labels,
 * which need the dots' fresh offsets. PlaceLabels gathers dots and label sizes by target index,
 * asks RadarLabelPlacer for the sides and applies them. The selected target's label is copied to
 * the raised one if that and its tag are there.
 */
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
        // A slot skipped here stays not shown for the placer and null for the second loop, so a
        // missing label or dot takes up no room.
        if (!labelWidget || !dotWidget) continue;
        labelWidgets[i] = labelWidget;
        // The last usable dot gives the size for all, so the dots must share one width.
        dotSize = dotWidget->Size().x;
        indicators[i] = {dot->IsActiveSelf(), dotWidget->Offset(), labelWidget->Size()};
    }
    const RadarLabelPlacer::Sides sides =
        RadarLabelPlacer::Place(indicators, StaticsnVariables::dashindicatortarget, dotSize);
    // Measured from the dot's far edge, to which the label is anchored: 12 for a dot 10 wide, the
    // same place as the placer's 7 from the centre.
    const float reach = dotSize + RadarLabelPlacer::kLabelGap;
    const int selected = StaticsnVariables::dashindicatortarget;
    TextLabel* raised = selectedlabel ? selectedlabel->Get<TextLabel>() : nullptr;
    SceneObject* tagObject = raised ? raised->Owner().transform.Parent() : nullptr;
    Widget* tag = tagObject ? tagObject->Get<Widget>() : nullptr;
    // Without the tag there is nothing to move, so the selected target falls back to its own
    // label.
    if (!tag) raised = nullptr;
    bool raisedShown = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        TextLabel* label = labelWidgets[i];
        if (!label) continue;
        const RadarLabelPlacer::Side side = sides[i];
        const bool right = side == RadarLabelPlacer::Side::Right;
        label->SetAnchor(right ? Anchor::Left : Anchor::Right);
        label->SetOffset({right ? reach : -reach, 0});
        label->SetAlign(right ? TextAlign::Left : TextAlign::Right);
        const bool isSelected = static_cast<int>(i) + 1 == selected;
        label->Owner().SetActive(side != RadarLabelPlacer::Side::Hidden && !(isSelected && raised));
        if (isSelected && raised && side != RadarLabelPlacer::Side::Hidden) {
            // The same text in the same place, measured from the circle's centre.
            const Vec2 size = label->Size();
            // Leads to the label's middle, as the tag is centred: for a dot 10 and a label 30
            // wide, 5 + 2 + 15 = 22 from the dot's centre.
            const float x = dotSize * 0.5f + RadarLabelPlacer::kLabelGap + size.x * 0.5f;
            // The bold text is a little wider than the regular one it stands for.
            constexpr float kTagMargin = 3;
            raised->SetText(label->Text());
            raised->SetColor(label->GetColor());
            raised->SetAlign(TextAlign::Center);
            tag->SetAnchor(Anchor::Center);
            tag->SetSize(size + Vec2{kTagMargin * 2, 0});
            tag->SetOffset(indicators[i].centre + Vec2{right ? x : -x, 0});
            raisedShown = true;
        }
    }
    // Hides the tag when no target is selected or the selected one has no shown dot.
    if (raised) tag->Owner().SetActive(raisedShown);
}

}  // namespace oy
