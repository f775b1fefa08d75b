#pragma once
// Draws the shapes the widgets are made of onto a RenderContext: plain and rounded rectangles,
// rounded outlines, arts fitted to a box and pre-rasterised textures (text) clipped to a box.
//
// Callers give rectangles in logical canvas pixels; the painter maps them onto the output by the
// context's CanvasScale() and snaps edges to whole output pixels so that edges stay crisp.
// Rounded shapes are put together from straight rectangles and the four quarters of a circle or
// ring texture rasterised once per radius (and width), so no shape is rasterised per size or
// per frame. Every colour is multiplied by the painter's alpha (the panel groups' transparency).

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/UiLayout.hpp"

namespace oy {

class RenderContext;
struct Texture;

class UiPainter {
  public:
    explicit UiPainter(RenderContext& context);

    RenderContext& Context() const { return context_; }
    float Scale() const { return scale_; }  // output pixels per logical pixel
    Vec2 CanvasSize() const { return canvas_; }

    // Transparency multiplied into everything drawn from here on.
    void SetAlpha(float alpha) { alpha_ = alpha; }
    float Alpha() const { return alpha_; }

    // A logical rectangle in output pixels, edges rounded to whole pixels.
    Rect ToPixels(const Rect& logical) const;

    // Shapes, in logical pixels. A radius larger than half the shorter side is cut to it.
    void FillRect(const Rect& rect, Color color);
    void FillRounded(const Rect& rect, float radius, Color color);
    void StrokeRounded(const Rect& rect, float radius, float width, Color color);
    // The art's box (Art::Min() to Max()) stretched over `rect`, or fitted inside it keeping the
    // art's proportions when `keepAspect`; tinted by `tint`; turned `angle` degrees
    // counter-clockwise about the box's centre (a dial's needle, a radar's sweep).
    void DrawArt(const ArtRef& art, const Rect& rect, Color tint, bool keepAspect, float angle = 0);

    // A texture drawn one texel per output pixel with its top-left corner at `topLeftPx`, cut to
    // `clipPx` (both in output pixels).
    void DrawTextureClipped(const Texture& texture, Vec2 topLeftPx, const Rect& clipPx, Color tint);

  private:
    void FillRoundedPx(const Rect& px, int radius, Color color);
    void StrokeRoundedPx(const Rect& px, int radius, int width, Color color);
    // Draws the quarter (0 top left, 1 top right, 2 bottom left, 3 bottom right) of a square
    // texture showing a whole circle into the output square at `topLeft`, `size` pixels wide.
    void DrawQuarter(const Texture& texture, int quarter, Vec2 topLeft, float size, Color color);
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha_); }

    RenderContext& context_;
    float scale_;
    Vec2 canvas_;
    float alpha_ = 1;
};

}  // namespace oy
