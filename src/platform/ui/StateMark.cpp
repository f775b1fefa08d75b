/*
 * Matches a colour to the first table row within tolerance, and sets the label's text to whatever
 * the source returns; without a label or a source it does nothing.
 */
#include "platform/ui/StateMark.hpp"

#include <cmath>

#include "platform/ui/TextLabel.hpp"

namespace oy {

std::string StateMark::GlyphFor(Color colour, const std::vector<ColourGlyph>& table) {
    const auto near = [](float a, float b) { return std::fabs(a - b) <= kColourTolerance; };
    for (const ColourGlyph& row : table) {
        if (near(colour.r, row.colour.r) && near(colour.g, row.colour.g) &&
            near(colour.b, row.colour.b)) {
            return row.glyph;
        }
    }
    return {};
}

void StateMark::Show() {
    TextLabel* label = Need(mark, "mark");
    if (!label || !source_) return;
    std::string glyph = source_();
    // The returned string is moved, as it is not needed after the comparison.
    if (glyph != label->Text()) label->SetText(std::move(glyph));
}

}  // namespace oy
