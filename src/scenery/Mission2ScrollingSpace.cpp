#include "scenery/Mission2ScrollingSpace.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"
#include "scenery/StandardScrollingTexture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void Mission2ScrollingSpace::OnCreate() {
    if (!staticsnvariables) staticsnvariables = FindScript<StaticsnVariables>();
}

void Mission2ScrollingSpace::OnFrame() {
    if (!sprite_) sprite_ = Object().Get<Sprite>();
    const StaticsnVariables* blackboard = staticsnvariables.Get();
    if (!sprite_ || !blackboard) {
        if (!reportedMissing_) {
            DebugLog::Write(
                "Mission2ScrollingSpace: no Sprite on its object or no StaticsnVariables; "
                "the backdrop stays");
            reportedMissing_ = true;
        }
        return;
    }
    using Backdrop = StandardScrollingTexture;
    xmovement = StaticsnVariables::cmdmodx / Backdrop::kUnitsPerMovement;
    ymovement = StaticsnVariables::cmdmody / Backdrop::kUnitsPerMovement;
    offset = {Backdrop::kOffsetPerMovement * xmovement, Backdrop::kOffsetPerMovement * ymovement};
    Backdrop::ApplyBackdrop(OwnTransform(), *sprite_, Backdrop::ScaleAt(blackboard->nearfar, x, y),
                            offset);
}

}  // namespace oy
