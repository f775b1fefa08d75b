/*
 * Draws interface shapes, art and textures on a RenderContext, taking logical rectangles and
 * turning them into output pixels. Public calls first reject what would be invisible, then apply
 * Faded to the colour once and pass on quads or plain fills. Rounded shapes are put together from
 * straight fills and four quarters of a cached white disc or ring, which the tint colours. DrawArt
 * maps art space, whose y points up, onto the screen, while DrawTextureClipped copies texels one
 * to one.
 */
#include "platform/ui/UiPainter.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "platform/render/RenderContext.hpp"

namespace oy {
namespace {

// A white disc of `radius` output pixels, one texel per pixel; its quarters round the corners
// of filled shapes. Kept for the program's life: a handful of radii are in use.
const ArtRef& CircleArt(int radius) {
    // References into a std::map stay valid as entries are added, so the returned art can be held
    // while other radii are made.
    static std::map<int, ArtRef> cache;
    ArtRef& art = cache[radius];
    if (!art) {
        const float r = static_cast<float>(radius);
        auto made = std::make_shared<Art>("ui.circle." + std::to_string(radius));
        // Centred on (r, r), the disc fills [0, 2r] on both axes, the box DrawQuarter counts on.
        made->Circle({r, r}, r, Color::White()).SetPixelsPerUnit(1);
        art = std::move(made);
    }
    return art;
}

// A white ring of outer `radius` and `width` output pixels, drawn as short round-ended strokes
// along its middle line so that the pieces overlap without seams.
const ArtRef& RingArt(int radius, int width) {
    static std::map<std::pair<int, int>, ArtRef> cache;
    ArtRef& art = cache[{radius, width}];
    if (!art) {
        const float r = static_cast<float>(radius);
        const float w = static_cast<float>(width);
        // The stroke spreads half its width to each side: radius 10 and width 4 give a middle line
        // at 8, covering 6 to 10.
        const float middle = r - w * 0.5f;
        auto made = std::make_shared<Art>("ui.ring." + std::to_string(radius) + "." +
                                          std::to_string(width));
        // Large rings get more pieces to stay round: radius 20 uses 40, and anything up to 8 uses
        // 16. The last piece ends at the starting point and closes the ring.
        const int segments = std::max(16, radius * 2);
        Vec2 previous{r + middle, r};
        for (int i = 1; i <= segments; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
            const Vec2 next{r + middle * std::cos(a), r + middle * std::sin(a)};
            made->Line(previous, next, w, Color::White());
            previous = next;
        }
        made->SetPixelsPerUnit(1);
        art = std::move(made);
    }
    return art;
}

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Bottom(), b.Bottom());
    // Rectangles that do not meet give a size of zero, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

int Px(float v) {
    return static_cast<int>(std::lround(v));
}

}  // namespace

// Scale and canvas size are read once, so a painter keeps the values its output had when it was
// made.
UiPainter::UiPainter(RenderContext& context)
    : context_(context), scale_(context.CanvasScale()), canvas_(context.CanvasSize()) {}

Rect UiPainter::ToPixels(const Rect& logical) const {
    // The edges are rounded, not the size, so rectangles that share a logical edge share a pixel
    // edge. At scale 1.5, x 1 to 2 becomes 2 to 3, and a neighbour starting at 2 begins at 3,
    // without gap or overlap.
    const float x0 = std::round(logical.x * scale_), y0 = std::round(logical.y * scale_);
    const float x1 = std::round(logical.Right() * scale_);
    const float y1 = std::round(logical.Bottom() * scale_);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void UiPainter::FillRect(const Rect& rect, Color color) {
    const Rect px = ToPixels(rect);
    if (px.w <= 0 || px.h <= 0 || color.a * alpha_ <= 0) return;
    context_.FillRect({px.x, px.y}, {px.w, px.h}, Faded(color));
}

void UiPainter::FillRounded(const Rect& rect, float radius, Color color) {
    const Rect px = ToPixels(rect);
    if (px.w <= 0 || px.h <= 0 || color.a * alpha_ <= 0) return;
    // The colour is faded here because the Px helpers use it as given; fading it there too would
    // apply it twice.
    FillRoundedPx(px, Px(radius * scale_), Faded(color));
}

void UiPainter::StrokeRounded(const Rect& rect, float radius, float width, Color color) {
    const Rect px = ToPixels(rect);
    if (px.w <= 0 || px.h <= 0 || width <= 0 || color.a * alpha_ <= 0) return;
    // A stroke that rounds to nothing is still drawn one pixel wide.
    StrokeRoundedPx(px, Px(radius * scale_), std::max(1, Px(width * scale_)), Faded(color));
}

void UiPainter::FillRoundedPx(const Rect& px, int radius, Color color) {
    // Limited to half the shorter side in whole pixels, so corners cannot overlap: a 30 x 9 box
    // with radius 20 gets 4.
    const int r = std::min({radius, Px(px.w) / 2, Px(px.h) / 2});
    if (r < 1) {
        context_.FillRect({px.x, px.y}, {px.w, px.h}, color);
        return;
    }
    const float R = static_cast<float>(r);
    const float x0 = px.x, y0 = px.y, x1 = px.Right(), y1 = px.Bottom();
    // A full-width middle band, two strips between the corners and four quarters tile the box
    // without overlap, so a translucent colour is not blended twice anywhere. A band or strip of
    // no size is skipped.
    if (px.h > 2 * R) context_.FillRect({x0, y0 + R}, {px.w, px.h - 2 * R}, color);
    if (px.w > 2 * R) {
        context_.FillRect({x0 + R, y0}, {px.w - 2 * R, R}, color);
        context_.FillRect({x0 + R, y1 - R}, {px.w - 2 * R, R}, color);
    }
    const Texture& disc = context_.TextureFor(CircleArt(r), 1);
    DrawQuarter(disc, 0, {x0, y0}, R, color);
    DrawQuarter(disc, 1, {x1 - R, y0}, R, color);
    DrawQuarter(disc, 2, {x0, y1 - R}, R, color);
    DrawQuarter(disc, 3, {x1 - R, y1 - R}, R, color);
}

void UiPainter::StrokeRoundedPx(const Rect& px, int radius, int width, Color color) {
    const int r = std::min({radius, Px(px.w) / 2, Px(px.h) / 2});
    const float x0 = px.x, y0 = px.y, x1 = px.Right(), y1 = px.Bottom();
    if (r < 1) {
        // Zero here means a side only one pixel long, which leaves no room for an inside, so the
        // whole box is filled.
        const float W = static_cast<float>(std::min({width, Px(px.w) / 2, Px(px.h) / 2}));
        if (W <= 0) {
            context_.FillRect({x0, y0}, {px.w, px.h}, color);
            return;
        }
        context_.FillRect({x0, y0}, {px.w, W}, color);
        context_.FillRect({x0, y1 - W}, {px.w, W}, color);
        // The side bars start below the top bar and stop above the bottom one, so no corner is
        // painted twice.
        context_.FillRect({x0, y0 + W}, {W, px.h - 2 * W}, color);
        context_.FillRect({x1 - W, y0 + W}, {W, px.h - 2 * W}, color);
        return;
    }
    // The ring cannot be thicker than its radius, so a wide stroke on small corners is thinned to
    // r all the way round and the straight runs still meet the corners.
    const int w = std::min(width, r);
    const float R = static_cast<float>(r), W = static_cast<float>(w);
    if (px.w > 2 * R) {
        context_.FillRect({x0 + R, y0}, {px.w - 2 * R, W}, color);
        context_.FillRect({x0 + R, y1 - W}, {px.w - 2 * R, W}, color);
    }
    if (px.h > 2 * R) {
        context_.FillRect({x0, y0 + R}, {W, px.h - 2 * R}, color);
        context_.FillRect({x1 - W, y0 + R}, {W, px.h - 2 * R}, color);
    }
    const Texture& ring = context_.TextureFor(RingArt(r, w), 1);
    DrawQuarter(ring, 0, {x0, y0}, R, color);
    DrawQuarter(ring, 1, {x1 - R, y0}, R, color);
    DrawQuarter(ring, 2, {x0, y1 - R}, R, color);
    DrawQuarter(ring, 3, {x1 - R, y1 - R}, R, color);
}

// Draws one quarter of a disc or ring into a square of `size` pixels at `topLeft`. Quarters count
// 0 top left, 1 top right, 2 bottom left, 3 bottom right.
void UiPainter::DrawQuarter(const Texture& texture, int quarter, Vec2 topLeft, float size,
                            Color color) {
    if (texture.width <= 0 || texture.height <= 0) return;
    // The shape fills the art box [0, 2 size] on both axes; the texture may cover a little more.
    const float d = 2 * size;
    Vec2 min = texture.min, max = texture.max;
    // An empty box on the texture says nothing about the area it covers, so it is taken to cover
    // the shape exactly.
    if (max.x <= min.x || max.y <= min.y) {
        min = {0, 0};
        max = {d, d};
    }
    const float tw = static_cast<float>(texture.width), th = static_cast<float>(texture.height);
    // Maps art units to texels. If the texture spans -1 to 21 with 22 texels and size is 10, the
    // left half runs from texel 1 to 11, which skips the margin.
    const auto texelX = [&](float artX) { return (artX - min.x) / (max.x - min.x) * tw; };
    const auto texelY = [&](float artY) { return (max.y - artY) / (max.y - min.y) * th; };  // y up
    const bool right = quarter % 2 == 1, bottom = quarter >= 2;
    const float ax0 = right ? size : 0, ax1 = right ? d : size;
    // Art y points up, so the top half of the shape is the range from size to d.
    const float ayTop = bottom ? size : d, ayBottom = bottom ? 0 : size;
    // The quad holds a pointer to this array, so the array must stay in scope until Draw returns.
    const float source[4] = {texelX(ax0), texelY(ayTop), texelX(ax1) - texelX(ax0),
                             texelY(ayBottom) - texelY(ayTop)};
    RenderContext::Quad quad;
    quad.center = {topLeft.x + size * 0.5f, topLeft.y + size * 0.5f};
    quad.size = {size, size};
    quad.tint = color;
    quad.source = source;
    context_.Draw(texture, quad);
}

void UiPainter::DrawArt(const ArtRef& art, const Rect& rect, Color tint, bool keepAspect,
                        float angle) {
    if (!art || tint.a * alpha_ <= 0) return;
    const Vec2 artMin = art->Min(), artMax = art->Max();
    const float artW = artMax.x - artMin.x, artH = artMax.y - artMin.y;
    if (artW <= 0 || artH <= 0 || rect.w <= 0 || rect.h <= 0) return;
    // Not rounded as ToPixels would do, so art may lie at fractions of a pixel.
    Rect box{rect.x * scale_, rect.y * scale_, rect.w * scale_, rect.h * scale_};
    if (keepAspect) {
        // The tighter axis decides: art of 2 x 1 units in a 100 x 100 box gets 50 pixels per unit,
        // becoming 100 x 50 with 25 pixels free above and below.
        const float fit = std::min(box.w / artW, box.h / artH);
        const float w = artW * fit, h = artH * fit;
        box = {box.x + (box.w - w) * 0.5f, box.y + (box.h - h) * 0.5f, w, h};
    }
    const float sx = box.w / artW, sy = box.h / artH;  // output pixels per art unit
    // The larger of the two scales is requested, so art stretched unevenly has enough detail on
    // its longer-drawn axis.
    const Texture& texture = context_.TextureFor(art, std::max(sx, sy));
    Vec2 texMin = texture.min, texMax = texture.max;
    if (texMax.x <= texMin.x || texMax.y <= texMin.y) {
        texMin = artMin;
        texMax = artMax;
    }
    // Art space (y up) onto the box (y down); the texture's own box follows the same mapping.
    const float left = box.x + (texMin.x - artMin.x) * sx;
    // A texture reaching one unit above the art at 10 pixels per unit starts 10 pixels above the
    // box, which keeps the art itself in place.
    const float top = box.y + (artMax.y - texMax.y) * sy;
    const float width = (texMax.x - texMin.x) * sx, height = (texMax.y - texMin.y) * sy;
    RenderContext::Quad quad;
    quad.center = {left + width * 0.5f, top + height * 0.5f};
    if (angle != 0) {
        // The texture's box need not be centred on the art's: turn its centre about the box's
        // centre too (counter-clockwise on a screen whose y points down).
        const Vec2 pivot{box.x + box.w * 0.5f, box.y + box.h * 0.5f};
        const Vec2 d = quad.center - pivot;
        const float c = std::cos(angle * kDegToRad), s = std::sin(angle * kDegToRad);
        // At 90 degrees an offset of (10, 0) becomes (0, -10): what lay to the right moves to the
        // top.
        quad.center = pivot + Vec2{d.x * c + d.y * s, -d.x * s + d.y * c};
        quad.angle = angle;
    }
    quad.size = {width, height};
    quad.tint = Faded(tint);
    context_.Draw(texture, quad);
}

// Clips by cutting the source rectangle instead of scaling, so the visible texels stay one per
// output pixel.
void UiPainter::DrawTextureClipped(const Texture& texture, Vec2 topLeftPx, const Rect& clipPx,
                                   Color tint) {
    if (!texture.native || tint.a * alpha_ <= 0) return;
    const Rect whole{topLeftPx.x, topLeftPx.y, static_cast<float>(texture.width),
                     static_cast<float>(texture.height)};
    const Rect shown = Intersect(whole, clipPx);
    if (shown.w <= 0 || shown.h <= 0) return;
    // Relative to the texture's corner: a texture 100 wide at x 10, clipped to 30 to 80, shows 50
    // texels starting at texel 20.
    const float source[4] = {shown.x - whole.x, shown.y - whole.y, shown.w, shown.h};
    RenderContext::Quad quad;
    quad.center = shown.Center();
    quad.size = {shown.w, shown.h};
    quad.tint = Faded(tint);
    quad.source = source;
    context_.Draw(texture, quad);
}

}  // namespace oy
