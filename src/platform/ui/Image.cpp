/*
 * Draws either the tinted art or a filled rounded box, then strokes the border last so that it
 * lies on top of both.
 */
#include "platform/ui/Image.hpp"

#include "platform/SceneObject.hpp"
#include "platform/ui/UiPainter.hpp"

namespace oy {

Image::Image(Color color, ArtRef art) : color_(color), art_(std::move(art)) {}

void Image::Draw(UiPainter& painter, const Rect& rect, const WidgetState& /*state*/) {
    if (art_) {
        painter.DrawArt(art_, rect, color_, keepAspect_, Owner().transform.Angle());
    } else {
        painter.FillRounded(rect, radius_, color_);
    }
    if (borderWidth_ > 0) painter.StrokeRounded(rect, radius_, borderWidth_, borderColor_);
}

}  // namespace oy
