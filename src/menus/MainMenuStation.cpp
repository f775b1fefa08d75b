/*
 * Turns the station by the time each frame took, so the speed holds at any frame rate.
 */
#include "menus/MainMenuStation.hpp"

#include "platform/SceneObject.hpp"

namespace oy {

void MainMenuStation::OnFrame() {
    if (SceneObject* turning = Need(centre, "centre")) {
        turning->transform.Rotate(kDegreesPerSecond * FrameDelta());
    }
}

}  // namespace oy
