/*
 * Scrolls the backdrop by the focused vehicle's position and scales it by the camera zoom, both
 * read afresh each frame. The scale rule and the step that writes to transform and sprite are
 * static and keep no state, so another backdrop script can use them with its own movement.
 */
#include "scenery/StandardScrollingTexture.hpp"

#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

// Away from zoom 0 the height follows from the width alone and baseY is not used. With the default
// 70 by 30, zoom 10 gives a width of 70 + 90 = 160 and a height of about 68.6; 70 / kAspect is
// about 30, so the defaults meet the zoom 0 case without a jump.
Vec2 StandardScrollingTexture::ScaleAt(float nearfar, float baseX, float baseY) {
    if (nearfar == 0) return {baseX, baseY};
    const float width = baseX + kScalePerZoom * nearfar;
    return {width, width / kAspect};
}

void StandardScrollingTexture::ApplyBackdrop(Transform& transform, Sprite& sprite, Vec2 scale,
                                             Vec2 textureOffset) {
    // The z scale is read back and kept, as the zoom governs only width and height.
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
    sprite.SetTextureOffset(textureOffset);
    sprite.SetSortingOrder(kSortingOrder);
}

void StandardScrollingTexture::OnCreate() {
    if (!staticsnvariables) staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardScrollingTexture::OnFrame() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    // Without its sprite or the blackboard the backdrop stays.
    const StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!Need(sprite_, "Sprite") || !blackboard) return;
    switch (blackboard->camerafocus) {
        case focus::kLander:
            xmovement = StaticsnVariables::landerx / kUnitsPerMovement;
            ymovement = StaticsnVariables::landery / kUnitsPerMovement;
            break;
        case focus::kRocket:
            xmovement = StaticsnVariables::rocketx / kUnitsPerMovement;
            ymovement = StaticsnVariables::rockety / kUnitsPerMovement;
            break;
        case focus::kDrone:
            xmovement = StaticsnVariables::cmdmodx / kUnitsPerMovement;
            ymovement = StaticsnVariables::cmdmody / kUnitsPerMovement;
            break;
        // The movement fields keep their last values here, while the zoom scale below is still
        // applied.
        default:
            break;
    }
    offset = {kOffsetPerMovement * xmovement, kOffsetPerMovement * ymovement};
    ApplyBackdrop(OwnTransform(), *sprite_, ScaleAt(blackboard->nearfar, x, y), offset);
}

}  // namespace oy
