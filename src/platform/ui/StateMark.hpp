#pragma once
// A mark that says by its form what another part of the interface says only by its colour (or
// only by a sign it leaves out), for players who do not tell the colours apart: every frame it
// asks its source which glyph to show (a tick, an arrow, a short word) and puts it in its text
// label; an empty glyph leaves the mark blank. The marks stand beside the texts
// they explain, which keep their own words.
//
// Sources that follow a colour look their glyph up in a table of colours (GlyphFor). Colours
// match when each of red, green and blue is within kColourTolerance; alpha is not compared, so a
// label fading in or out keeps its mark. A colour found in no row shows no mark.

#include <functional>
#include <string>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/render/Color.hpp"

namespace oy {

class TextLabel;

class StateMark : public Script {
  public:
    Ref<TextLabel> mark;  // scene-supplied: where the glyph shows

    using Source = std::function<std::string()>;
    struct ColourGlyph {
        Color colour;
        const char* glyph;
    };
    // Loose enough for colours written as hex or as fractions, far tighter than any two
    // colours a table tells apart.
    static constexpr float kColourTolerance = 0.02f;

    void SetSource(Source source) { source_ = std::move(source); }
    // The glyph of `colour` in `table`, or "" when no row matches.
    static std::string GlyphFor(Color colour, const std::vector<ColourGlyph>& table);

    void OnStart() override { Show(); }
    void OnFrame() override { Show(); }

  private:
    void Show();
    Source source_;
};

}  // namespace oy
