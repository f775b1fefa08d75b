#include "menus/MainSpaceScroller.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void MainSpaceScroller::OnFrame() {
    xmovement += kXStep;
    ymovement += kYStep;
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    if (!sprite_) {
        if (!reportedMissing_) {
            DebugLog::Write("MainSpaceScroller: its object has no Sprite; the background stays");
            reportedMissing_ = true;
        }
        return;
    }
    offset = {xmovement, ymovement};
    sprite_->SetTextureOffset(offset);
    sprite_->SetSortingOrder(kSortingOrder);
}

}  // namespace oy
