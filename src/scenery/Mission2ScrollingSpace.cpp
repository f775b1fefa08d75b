/*
 * Turns the drone's position into a texture offset each frame and passes it, with the zoom scale,
 * to the helpers of StandardScrollingTexture. Sharing its constants keeps both backdrops scrolling
 * and zooming at the same rate.
 */
#include "scenery/Mission2ScrollingSpace.hpp"

#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void Mission2ScrollingSpace::OnCreate() {
    // A reference already supplied is kept; the search only fills an empty one.
    if (!staticsnvariables) staticsnvariables = FindScript<StaticsnVariables>();
}

void Mission2ScrollingSpace::OnFrame() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    // Without its sprite or the blackboard the backdrop stays.
    const StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!Need(sprite_, "Sprite") || !blackboard) return;
    using Backdrop = StandardScrollingTexture;
    xmovement = StaticsnVariables::cmdmodx / Backdrop::kUnitsPerMovement;
    ymovement = StaticsnVariables::cmdmody / Backdrop::kUnitsPerMovement;
    // At cmdmodx 4000 the movement is 0.5 and the offset 1.
    offset = {Backdrop::kOffsetPerMovement * xmovement, Backdrop::kOffsetPerMovement * ymovement};
    Backdrop::ApplyBackdrop(OwnTransform(), *sprite_, Backdrop::ScaleAt(blackboard->nearfar, x, y),
                            offset);
}

}  // namespace oy
