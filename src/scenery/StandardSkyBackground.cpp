#include "scenery/StandardSkyBackground.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

float StandardSkyBackground::AlphaAt(float height) {
    if (height <= 0) return 1;
    if (height >= kGoneHeight) return 0;
    return 1 - kFadePerUnit * height;
}

void StandardSkyBackground::OnStart() {
    if (!coloralpha) coloralpha = Object().Get<Sprite>();
    alpha = 1;
}

void StandardSkyBackground::OnFrame() {
    if (!cameramain1 || !coloralpha) {
        if (!reportedMissing_) {
            DebugLog::Write("StandardSkyBackground: no main camera or sky sprite; the sky stays");
            reportedMissing_ = true;
        }
        return;
    }
    cameramain1y = cameramain1->transform.Position().y;
    alpha = AlphaAt(cameramain1y);
    coloralpha->SetColor(Color::White().WithAlpha(alpha));
}

}  // namespace oy
