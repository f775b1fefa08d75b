#include "menus/MainMenuStation.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"

namespace oy {

void MainMenuStation::OnFrame() {
    if (!centre) {
        if (!reportedMissing_) {
            DebugLog::Write(
                "MainMenuStation: the scene gives no centre; the station does not turn");
            reportedMissing_ = true;
        }
        return;
    }
    centre->transform.Rotate(kDegreesPerSecond * FrameDelta());
}

}  // namespace oy
