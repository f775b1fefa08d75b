#include "scenes/showcase/ShowcaseWaves.hpp"

#include <cmath>

#include "platform/DebugLog.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void ShowcaseWaves::OnCreate() {
    sprite_ = Object().Get<Sprite>();
    if (!sprite_) {
        DebugLog::Write("ShowcaseWaves on '" + Object().Path() +
                        "' finds no sprite there; add the tiled wave sprite to the same object.");
    }
}

void ShowcaseWaves::OnFrame() {
    if (!sprite_) return;
    Vec2 offset = sprite_->TextureOffset();
    offset.x += speed_ * FrameDelta();
    offset.x -= std::floor(offset.x);
    sprite_->SetTextureOffset(offset);
}

}  // namespace oy
