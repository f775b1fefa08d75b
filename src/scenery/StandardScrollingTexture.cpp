#include "scenery/StandardScrollingTexture.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

constexpr int kFocusLander = 1;
constexpr int kFocusRocket = 3;
constexpr int kFocusDrone = 4;

}  // namespace

Vec2 StandardScrollingTexture::ScaleAt(float nearfar, float baseX, float baseY) {
    if (nearfar == 0) return {baseX, baseY};
    const float width = baseX + kScalePerZoom * nearfar;
    return {width, width / kAspect};
}

void StandardScrollingTexture::ApplyBackdrop(Transform& transform, Sprite& sprite, Vec2 scale,
                                             Vec2 textureOffset) {
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
    sprite.SetTextureOffset(textureOffset);
    sprite.SetSortingOrder(kSortingOrder);
}

void StandardScrollingTexture::OnCreate() {
    if (!staticsnvariables) staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardScrollingTexture::OnFrame() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    const StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!sprite_ || !blackboard) {
        if (!reportedMissing_) {
            DebugLog::Write(
                "StandardScrollingTexture: no Sprite on its object or no StaticsnVariables; "
                "the backdrop stays");
            reportedMissing_ = true;
        }
        return;
    }
    switch (blackboard->camerafocus) {
        case kFocusLander:
            xmovement = StaticsnVariables::landerx / kUnitsPerMovement;
            ymovement = StaticsnVariables::landery / kUnitsPerMovement;
            break;
        case kFocusRocket:
            xmovement = StaticsnVariables::rocketx / kUnitsPerMovement;
            ymovement = StaticsnVariables::rockety / kUnitsPerMovement;
            break;
        case kFocusDrone:
            xmovement = StaticsnVariables::cmdmodx / kUnitsPerMovement;
            ymovement = StaticsnVariables::cmdmody / kUnitsPerMovement;
            break;
        default:
            break;
    }
    offset = {kOffsetPerMovement * xmovement, kOffsetPerMovement * ymovement};
    ApplyBackdrop(OwnTransform(), *sprite_, ScaleAt(blackboard->nearfar, x, y), offset);
}

}  // namespace oy
