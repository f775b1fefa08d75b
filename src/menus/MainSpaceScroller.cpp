/*
 * Advances the drift before looking for the sprite, so it keeps counting without one; the sprite
 * is looked up until found, then kept.
 */
#include "menus/MainSpaceScroller.hpp"

#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void MainSpaceScroller::OnFrame() {
    xmovement += kXStep;
    ymovement += kYStep;
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    if (!Need(sprite_, "Sprite")) return;  // the background stays
    offset = {xmovement, ymovement};
    sprite_->SetTextureOffset(offset);
    sprite_->SetSortingOrder(kSortingOrder);
}

}  // namespace oy
