#pragma once
// A text kept rasterised in a texture: what text labels and button labels draw. The text is
// laid out and rasterised again only when something that shapes its glyphs changes (the text,
// size, weight, line alignment, wrap width or the output's pixel scale), never every frame and
// not for a change of colour, which is a tint. Counters of rasterisations let tests and
// benchmarks check that.
//
// Sizes are logical pixels; glyphs are rasterised at size x CanvasScale output pixels and drawn
// one texel per output pixel, aligned inside a box and clipped to it. A text taller than its box
// shows whole lines only: the line the box's edge would cut through is left out, not halved.
//
// The texture belongs to the output (RenderContext) that drew the text last, and the cache keeps
// it for as long as the text and that output both live. Drawing on another output makes a new
// one there; an old texture (replaced, or of a destroyed text) is handed back to its output the
// next time that output draws the interface (UiRenderer calls ReleaseUnused), and dropped if
// that output is gone by then, so no texture is ever released on an output that no longer
// exists. (Whether an output still exists is told by its RenderContext::Lifetime().)

#include <memory>
#include <string>
#include <string_view>

#include "platform/Math.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/UiLayout.hpp"

namespace oy {

class UiPainter;

class TextCache {
  public:
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const std::string& Text() const { return text_; }
    // Unchanged text costs a comparison only: labels are set every frame by some scripts.
    void SetText(std::string_view text);
    float Size() const { return size_; }
    void SetSize(float logicalPixels);
    bool Bold() const { return bold_; }
    void SetBold(bool bold);
    TextAlign Align() const { return align_; }
    void SetAlign(TextAlign align);
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap);
    // Indent, in logical pixels, of the rows a wrapped line continues on.
    float HangingIndent() const { return hangingIndent_; }
    void SetHangingIndent(float logicalPixels);

    // Draws the text inside `box` (logical pixels), aligned by Align() and `valign`, shifted by
    // `shiftPx` output pixels (a shadow, a pressed look) and clipped to the box.
    void Draw(UiPainter& painter, const Rect& box, TextVAlign valign, Color tint,
              Vec2 shiftPx = {});

    // The size of the rasterised block in output pixels (0 before the first draw).
    int PixelWidth() const { return texture_.width; }
    int PixelHeight() const { return texture_.height; }
    // Rasterisations of this text, and of every text since the program started.
    int RasterCount() const { return rasterCount_; }
    static long TotalRasterCount();

    // Hands back the textures of texts that were destroyed or moved on from `context`.
    static void ReleaseUnused(RenderContext& context);

  private:
    void Prepare(RenderContext& context, float scale, int boxWidthPx);
    // The part of the box (output pixels) that shows whole lines of a block drawn from `top`.
    Rect WholeLines(const Rect& boxPx, float top) const;
    void Forget();

    std::string text_;
    float size_ = 24;
    bool bold_ = false;
    TextAlign align_ = TextAlign::Left;
    bool wrap_ = false;
    float hangingIndent_ = 0;
    bool dirty_ = true;

    Texture texture_;
    std::weak_ptr<const void> owner_;  // the Lifetime() of the output that made texture_
    int rasterPixelSize_ = 0;
    int rasterWrapWidth_ = 0;
    int rasterLineSkip_ = 0;
    int rasterLines_ = 0;
    int rasterCount_ = 0;
};

}  // namespace oy
