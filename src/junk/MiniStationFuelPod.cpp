/*
 * Checks its height every frame and destroys its own object below kGoneBelowY.
 */
#include "junk/MiniStationFuelPod.hpp"

namespace oy {

void MiniStationFuelPod::OnFrame() {
    if (OwnTransform().Position().y < kGoneBelowY) GetScene().Destroy(Object());
}

}  // namespace oy
