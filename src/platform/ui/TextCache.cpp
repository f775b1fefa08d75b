/*
 * Lays text out into a texture on demand and draws that texture into a box. Setters only mark the
 * text dirty; Draw calls Prepare, which compares the stored raster settings with the current ones
 * and rasterises when they differ. Textures given up go through Forget into one list shared by all
 * caches, and ReleaseUnused empties it for the output that is passed in.
 */
#include "platform/ui/TextCache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/Font.hpp"
#include "platform/ui/UiPainter.hpp"

namespace oy {
namespace {

using Lifetime = std::weak_ptr<const void>;

// Whether two lifetimes were taken from the same output (it may be gone since).
bool SameOutput(const Lifetime& a, const Lifetime& b) {
    // Compares control blocks, which still works after both have expired, when lock() would give
    // null for each. Two empty lifetimes count as the same.
    return !a.owner_before(b) && !b.owner_before(a);
}

// Textures waiting to go back to the output that made them.
struct UnusedTexture {
    Lifetime owner;  // of the output that made it
    Texture texture;
};

std::vector<UnusedTexture>& UnusedTextures() {
    static std::vector<UnusedTexture> unused;
    return unused;
}

long& TotalRasterizations() {
    static long total = 0;
    return total;
}

}  // namespace

TextCache::~TextCache() {
    Forget();
}

long TextCache::TotalRasterCount() {
    return TotalRasterizations();
}

void TextCache::ReleaseUnused(RenderContext& context) {
    auto& unused = UnusedTextures();
    if (unused.empty()) return;
    const Lifetime output = context.Lifetime();
    for (std::size_t i = 0; i < unused.size();) {
        // An expired owner's entry is dropped without a Release call.
        const bool gone = unused[i].owner.expired();  // it went with its renderer
        if (gone || SameOutput(unused[i].owner, output)) {
            if (!gone) context.Release(unused[i].texture);
            // The last entry fills the gap and i stays put, so the moved entry is examined in the
            // next round.
            unused[i] = unused.back();
            unused.pop_back();
        } else {
            ++i;
        }
    }
}

void TextCache::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

void TextCache::SetSize(float logicalPixels) {
    if (logicalPixels == size_) return;
    size_ = logicalPixels;
    dirty_ = true;
}

void TextCache::SetBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    dirty_ = true;
}

void TextCache::SetAlign(TextAlign align) {
    if (align == align_) return;
    align_ = align;
    dirty_ = true;
}

void TextCache::SetWrap(bool wrap) {
    if (wrap == wrap_) return;
    wrap_ = wrap;
    dirty_ = true;
}

void TextCache::SetHangingIndent(float logicalPixels) {
    if (logicalPixels == hangingIndent_) return;
    hangingIndent_ = logicalPixels;
    dirty_ = true;
}

void TextCache::Forget() {
    // Only queued here, because no RenderContext is at hand to release it on, least of all in the
    // destructor.
    if (texture_.native && !owner_.expired()) UnusedTextures().push_back({owner_, texture_});
    texture_ = Texture{};
    owner_.reset();
}

void TextCache::Prepare(RenderContext& context, float scale, int boxWidthPx) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size_ * scale)));
    // Zero stands for no wrapping, so a change of box width leaves unwrapped text alone. A wrapped
    // text in an empty box gets 1, which keeps it from being read as unwrapped.
    const int wrapWidth = wrap_ ? std::max(1, boxWidthPx) : 0;
    const Lifetime output = context.Lifetime();
    if (!dirty_ && SameOutput(owner_, output) && pixelSize == rasterPixelSize_ &&
        wrapWidth == rasterWrapWidth_) {
        return;
    }
    Forget();
    // Recorded before the empty-text return, so an empty text also passes the check above on the
    // next draw.
    owner_ = output;
    rasterPixelSize_ = pixelSize;
    rasterWrapWidth_ = wrapWidth;
    dirty_ = false;
    if (text_.empty()) return;

    const int indent = static_cast<int>(std::lround(hangingIndent_ * scale));
    const TextImage image = Font::Render(text_, pixelSize, bold_, wrapWidth, align_, indent);
    rasterLineSkip_ = image.lineSkip;
    rasterLines_ = image.lines;
    ++rasterCount_;
    ++TotalRasterizations();
    if (image.width > 0 && image.height > 0) {
        texture_ = context.MakeTexture(image.pixels.data(), image.width, image.height);
    }
}

void TextCache::Draw(UiPainter& painter, const Rect& box, TextVAlign valign, Color tint,
                     Vec2 shiftPx) {
    const Rect boxPx = painter.ToPixels(box);
    // Prepare must run before the texture is read below: it may replace it, or leave none for an
    // empty text.
    Prepare(painter.Context(), painter.Scale(), static_cast<int>(boxPx.w));
    if (!texture_.native) return;
    const float w = static_cast<float>(texture_.width), h = static_cast<float>(texture_.height);
    float x = boxPx.x, y = boxPx.y;
    // Rounded down to keep texels on whole pixels: a 40-pixel text in a 101-pixel box starts at
    // 30, not 30.5.
    if (align_ == TextAlign::Center) x += std::floor((boxPx.w - w) * 0.5f);
    if (align_ == TextAlign::Right) x = boxPx.Right() - w;
    if (valign == TextVAlign::Middle) y += std::floor((boxPx.h - h) * 0.5f);
    if (valign == TextVAlign::Bottom) y = boxPx.Bottom() - h;
    painter.DrawTextureClipped(texture_, {x + shiftPx.x, y + shiftPx.y}, WholeLines(boxPx, y),
                               tint);
}

Rect TextCache::WholeLines(const Rect& boxPx, float top) const {
    const float h = static_cast<float>(texture_.height);
    if (rasterLines_ < 1 || rasterLineSkip_ < 1 || (top >= boxPx.y && top + h <= boxPx.Bottom())) {
        return boxPx;
    }
    // Line i covers [top + i * skip, top + i * skip + lineHeight).
    const float skip = static_cast<float>(rasterLineSkip_);
    const float lineHeight = h - skip * static_cast<float>(rasterLines_ - 1);
    // With a box from 0 to 50, top -7, three lines, skip 20 and h 64, lineHeight is 24, first is
    // ceil(7 / 20) = 1 and last is floor(33 / 20) = 1. The clip then runs from 13 to 37, showing
    // the middle line alone.
    const float first = std::max(0.0f, std::ceil((boxPx.y - top) / skip));
    const float last = std::floor((boxPx.Bottom() - top - lineHeight) / skip);
    if (last < first) return boxPx;  // a box lower than one line: show what fits
    const float clipTop = std::max(boxPx.y, top + first * skip);
    const float clipBottom = std::min(boxPx.Bottom(), top + last * skip + lineHeight);
    return {boxPx.x, clipTop, boxPx.w, clipBottom - clipTop};
}

}  // namespace oy
