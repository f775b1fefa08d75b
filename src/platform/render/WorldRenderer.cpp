/*
 * Gathers raw pointers to the visible drawables of active objects, sorts them and lets each draw
 * itself through one view computed up front. The list is a member only to reuse its memory; it is
 * filled and emptied within a single Draw.
 */
#include "platform/render/WorldRenderer.hpp"

#include <algorithm>

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Drawable.hpp"
#include "platform/render/RenderContext.hpp"

namespace oy {

void WorldRenderer::Draw(const Scene& scene, RenderContext& context) {
    const Camera* camera = Camera::Main(scene);
    context.Clear(camera ? camera->Background() : Color::Black());
    // Reset before the early return, so a frame without a camera reports 0 and not the previous
    // frame's count.
    lastGathered_ = 0;
    if (!camera) return;
    const WorldView view =
        camera->View(static_cast<float>(context.Width()), static_cast<float>(context.Height()));

    drawables_.clear();
    for (const auto& object : scene.Objects()) {
        if (!object->IsActive()) continue;
        for (const auto& component : object->Components()) {
            auto* drawable = dynamic_cast<Drawable*>(component.get());
            if (drawable && drawable->IsVisible()) drawables_.push_back(drawable);
        }
    }
    // std::sort does not keep equal elements in place, so the sequence number has to settle ties,
    // or overlapping sprites of one order could swap.
    std::sort(drawables_.begin(), drawables_.end(), [](const Drawable* a, const Drawable* b) {
        const int orderA = a->DrawOrder(), orderB = b->DrawOrder();
        if (orderA != orderB) return orderA < orderB;
        return a->DrawSequence() < b->DrawSequence();
    });
    lastGathered_ = drawables_.size();
    // Each drawable leaves out what lies off screen itself (it knows its own extent).
    for (Drawable* drawable : drawables_) drawable->DrawWorld(context, view);
    drawables_.clear();  // keeps the capacity; no pointer outlives the frame
}

void DrawWorld(const Scene& scene, RenderContext& context) {
    thread_local WorldRenderer renderer;
    renderer.Draw(scene, context);
}

}  // namespace oy
