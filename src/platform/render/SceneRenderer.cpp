#include "platform/render/SceneRenderer.hpp"

#include "platform/render/RenderContext.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace oy {

void SceneRenderer::Draw(const Scene& scene, RenderContext& context) {
    if (--framesToSweep_ <= 0) {
        context.ReleaseUnusedTextures();
        framesToSweep_ = kSweepEvery;
    }
    world_.Draw(scene, context);
    UiRenderer::DrawInterface(scene, context);
}

}  // namespace oy
