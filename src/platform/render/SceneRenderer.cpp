/*
 * World first, interface over it; the countdown is shared, so a sweep after a scene change also
 * puts off the next regular one.
 */
#include "platform/render/SceneRenderer.hpp"

#include "platform/render/RenderContext.hpp"
#include "platform/ui/TextCache.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace oy {

void SceneRenderer::Draw(const Scene& scene, RenderContext& context) {
    if (--framesToSweep_ <= 0) Sweep(context);
    world_.Draw(scene, context);
    UiRenderer::DrawInterface(scene, context);
}

void SceneRenderer::FollowSceneLoads(int loadCount, RenderContext& context) {
    // loadCount_ starts at -1, so a first count of 0 sweeps too.
    if (loadCount == loadCount_) return;
    loadCount_ = loadCount;
    Sweep(context);
}

void SceneRenderer::Sweep(RenderContext& context) {
    TextCache::ReleaseUnused(context);
    context.ReleaseUnusedTextures();
    framesToSweep_ = kSweepEvery;
}

}  // namespace oy
