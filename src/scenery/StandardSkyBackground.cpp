/*
 * Maps the main camera's height to an alpha each frame and writes it to the sky sprite.
 */
#include "scenery/StandardSkyBackground.hpp"

#include "platform/SceneObject.hpp"
#include "platform/render/Sprite.hpp"

namespace oy {

// The early returns keep the result within 0 to 1; between them it falls linearly, so height 250
// gives 0.75.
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
    // Without the camera or its sprite the sky stays.
    const SceneObject* camera = Need(cameramain1, "cameramain1");
    if (!camera || !Need(coloralpha, "coloralpha")) return;
    cameramain1y = camera->transform.Position().y;
    alpha = AlphaAt(cameramain1y);
    // The whole colour is replaced, so a tint set on the sprite elsewhere lasts only until the
    // next frame.
    coloralpha->SetColor(Color::White().WithAlpha(alpha));
}

}  // namespace oy
