/*
 * Derives the texture offset from scene time instead of adding up steps, so it cannot accumulate
 * error: at 25 seconds it is 0.5.
 */
#include "scenery/StandardStaticSea.hpp"

#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void StandardStaticSea::OnPhysics() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    if (!Need(sprite_, "Sprite")) return;  // the sea stays
    offset = {static_cast<float>(Time() / kSecondsPerArt), 0};
    sprite_->SetTextureOffset(offset);
    sprite_->SetSortingOrder(kSortingOrder);
}

}  // namespace oy
