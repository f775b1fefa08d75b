/*
 * Draws one cached text up to twice, first in the shadow colour and then in its own on top; both
 * passes use the same texture, as only tint and shift differ.
 */
#include "platform/ui/TextLabel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UiPainter.hpp"

namespace oy {

TextLabel::TextLabel(std::string text, float fontSize, Color color) : color_(color) {
    text_.SetText(std::move(text));
    text_.SetSize(fontSize);
}

void TextLabel::Draw(UiPainter& painter, const Rect& rect, const WidgetState& /*state*/) {
    if (shadow_.a > 0) {
        // At least one pixel, so the shadow still shows at small scales.
        const float offset = std::max(1.0f, std::round(2 * painter.Scale()));
        text_.Draw(painter, rect, valign_, shadow_, {offset, offset});
    }
    text_.Draw(painter, rect, valign_, color_);
}

}  // namespace oy
