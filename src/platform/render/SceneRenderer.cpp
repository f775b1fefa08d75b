#include "platform/render/SceneRenderer.hpp"

#include "platform/ui/UiRenderer.hpp"

namespace oy {

void SceneRenderer::Draw(const Scene& scene, RenderContext& context) {
    world_.Draw(scene, context);
    UiRenderer::DrawInterface(scene, context);
}

}  // namespace oy
