#pragma once
// The interface font (DejaVu Sans, regular and bold, built into the program) and the layout of a
// text into lines: line breaks at "\n", and optionally word wrap to a width, breaking a word that
// is longer than a whole line between its letters. Wrapped text may hang: the rows a line wraps
// onto are indented, so each line of a log still starts at the left edge.
//
// Sizes and widths are in output pixels: callers multiply logical pixels by the canvas scale, so
// that glyphs are rasterised at the resolution they are shown at. Glyphs come out white with
// their coverage as alpha; the colour is a tint applied when the text is drawn, so a change of
// colour needs no new rasterisation.
//
// SDL_ttf is started on first use and fonts are kept per size and weight.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UiLayout.hpp"

namespace oy {

// A block of text: RGBA pixels (0xAABBGGRR, white with coverage as alpha), rows top to bottom.
struct TextImage {
    int width = 0, height = 0;
    int lines = 0;
    int lineSkip = 0;  // pixels from the top of one line to the next
    std::vector<std::uint32_t> pixels;
};

class Font {
  public:
    // The text laid out and rasterised at `pixelSize`; `wrapWidth` > 0 wraps lines to that many
    // pixels, the rows after a line's first indented by `hangingIndent` pixels (and so wrapped
    // that much narrower). Lines are aligned inside the block by `align`. An empty text gives an
    // empty image.
    static TextImage Render(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                            TextAlign align, int hangingIndent = 0);
    // One row of laid-out text and how far it is indented, in pixels.
    struct Row {
        std::string text;
        int indent = 0;
    };
    // The rows the text breaks into (without drawing them).
    static std::vector<Row> Rows(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                 int hangingIndent = 0);
    static std::vector<std::string> Lines(std::string_view text, int pixelSize, bool bold,
                                          int wrapWidth);
    // Width of one line of text, and the distance from one line to the next, in pixels.
    static int LineWidth(std::string_view line, int pixelSize, bool bold);
    static int LineSkip(int pixelSize, bool bold);
    // False when the font library could not be started (reported once on the debug log).
    static bool Available();
};

}  // namespace oy
