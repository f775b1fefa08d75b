#include "scenery/StandardStaticSea.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

void StandardStaticSea::OnPhysics() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    if (!sprite_) {
        if (!reportedMissing_) {
            DebugLog::Write("StandardStaticSea: its object has no Sprite; the sea stays");
            reportedMissing_ = true;
        }
        return;
    }
    offset = {static_cast<float>(Time() / kSecondsPerArt), 0};
    sprite_->SetTextureOffset(offset);
    sprite_->SetSortingOrder(kSortingOrder);
}

}  // namespace oy
