/*
 * Walks the scene's widgets and has each draw itself through one painter shared by the whole pass.
 */
#include "platform/ui/UiRenderer.hpp"

#include "platform/Scene.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/TextCache.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiPainter.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

void UiRenderer::DrawInterface(const Scene& scene, RenderContext& context) {
    TextCache::ReleaseUnused(context);
    UiPainter painter(context);
    UiLayout::Walk(scene, painter.CanvasSize(),
                   [&](Widget& widget, const Rect& rect, const WidgetState& state) {
                       // The painter keeps its alpha from one widget to the next, so it is set
                       // before each Draw; otherwise a widget would be faded by its predecessor's
                       // groups.
                       painter.SetAlpha(state.alpha);
                       widget.Draw(painter, rect, state);
                   });
}

}  // namespace oy
