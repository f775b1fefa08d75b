/*
 * Places the pictures afresh each frame tick: the strip's position gives the row's start, and one
 * walk over the children sets each picture's horizontal offset, fade and visibility.
 */
#include "scenes/game/MissionStripScreen.hpp"

#include <algorithm>

#include "dashboard/DashboardMissionImageScroller.hpp"
#include "platform/ui/PanelGroup.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

void MissionStripScreen::OnFrame() {
    const SceneObject* source = Need(strip, "strip");
    const Widget* window = Object().Get<Widget>();
    if (!source || !Need(window, "window")) return;
    const float shift =
        (source->transform.LocalPosition().x - DashboardMissionImageScroller::kRightStop) *
        pixelsPerUnit;
    const float width = window->Size().x;
    float left = shift;
    for (SceneObject* picture : OwnTransform().Children()) {
        Widget* widget = picture->Get<Widget>();
        if (!widget) continue;
        widget->SetOffset({left, widget->Offset().y});
        const float right = left + widget->Size().x;
        // Zero while the picture lies inside the window. With a fade of 36, hanging 18 over either
        // edge gives alpha 0.5 and 36 hides it; fade must stay above zero.
        const float overhang = std::max({-left, right - width, 0.0f});
        const float alpha = std::clamp(1 - overhang / fade, 0.0f, 1.0f);
        picture->SetActive(alpha > 0);
        if (PanelGroup* group = picture->Get<PanelGroup>()) group->SetAlpha(alpha);
        left += pictureStep;
    }
}

}  // namespace oy
