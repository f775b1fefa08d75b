/*
 * Remembers where the object stood at its start and, every frame, compares that fixed point with
 * the camera position published on the blackboard, destroying the object once the camera is out of
 * reach.
 */
#include "scenery/StandardStandardSkyCloudDestroyer.hpp"

#include <cmath>

#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardStandardSkyCloudDestroyer::OnStart() {
    if (!staticsnvariables) staticsnvariables = FindScript<StaticsnVariables>();
    const Vec3 position = OwnTransform().Position();
    xdistance = position.x;
    ydistance = position.y;
}

void StandardStandardSkyCloudDestroyer::OnFrame() {
    const StaticsnVariables* blackboard = Need(staticsnvariables, "StaticsnVariables");
    if (!blackboard) return;  // the cloud stays
    const float cameraX = blackboard->cameramain1xpos;
    const float cameraY = blackboard->cameramain1ypos;
    // The limits are inclusive: a cloud at height 300 goes as soon as the camera is at 400 or at
    // 200.
    if (cameraY >= kClearHeight || std::fabs(cameraY - ydistance) >= kVerticalReach ||
        std::fabs(cameraX - xdistance) >= kHorizontalReach) {
        if (!Object().IsDestroyPending()) GetScene().Destroy(Object());
    }
}

}  // namespace oy
