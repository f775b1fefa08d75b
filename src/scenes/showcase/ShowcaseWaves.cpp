/*
 * Drifts the picture by frame time; the object itself stays put.
 */
#include "scenes/showcase/ShowcaseWaves.hpp"

#include <cmath>

#include "platform/render/Sprite.hpp"

namespace oy {

void ShowcaseWaves::OnCreate() {
    sprite_ = Need(Object().Get<Sprite>(), "Sprite");
}

void ShowcaseWaves::OnFrame() {
    if (!sprite_) return;  // the waves stay
    Vec2 offset = sprite_->TextureOffset();
    offset.x += speed_ * FrameDelta();
    // Floor rounds down, so negative speeds wrap too: -0.25 becomes 0.75.
    offset.x -= std::floor(offset.x);
    sprite_->SetTextureOffset(offset);
}

}  // namespace oy
