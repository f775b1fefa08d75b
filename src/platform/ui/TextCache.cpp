#include "platform/ui/TextCache.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/ui/Font.hpp"
#include "platform/ui/UiPainter.hpp"

namespace oy {
namespace {

// The outputs that drew text, each with a token art the output keeps while it lives: a pointer
// alone could name a newer output made at the same address.
struct Output {
    RenderContext* context;
    std::weak_ptr<const Art> alive;
};

std::vector<Output>& Outputs() {
    static std::vector<Output> outputs;
    return outputs;
}

std::shared_ptr<const Art> TokenFor(RenderContext& context) {
    auto& outputs = Outputs();
    std::erase_if(outputs, [](const Output& o) { return o.alive.expired(); });
    for (const Output& output : outputs) {
        // A live output at this address is this one.
        if (output.context == &context) return output.alive.lock();
    }
    auto token = std::make_shared<Art>("ui.output-token");
    token->Rect({0, 0}, {1, 1}, Color::Clear()).SetPixelsPerUnit(1);
    std::shared_ptr<const Art> kept = token;
    context.TextureFor(kept, 1);  // from here on the context holds it
    outputs.push_back({&context, kept});
    return kept;
}

// Textures waiting to go back to the output that made them.
struct UnusedTexture {
    std::weak_ptr<const Art> alive;  // the token of the output that made it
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
    const std::shared_ptr<const Art> token = TokenFor(context);
    for (std::size_t i = 0; i < unused.size();) {
        const std::shared_ptr<const Art> owner = unused[i].alive.lock();
        if (!owner || owner == token) {
            // Gone outputs' textures went with their renderers or stay with them.
            if (owner) context.Release(unused[i].texture);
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

void TextCache::Forget() {
    if (texture_.native && !ownerAlive_.expired()) {
        UnusedTextures().push_back({ownerAlive_, texture_});
    }
    texture_ = Texture{};
    owner_ = nullptr;
    ownerAlive_.reset();
}

void TextCache::Prepare(RenderContext& context, float scale, int boxWidthPx) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size_ * scale)));
    const int wrapWidth = wrap_ ? std::max(1, boxWidthPx) : 0;
    const std::shared_ptr<const Art> token = TokenFor(context);
    if (!dirty_ && owner_ == &context && ownerAlive_.lock() == token &&
        pixelSize == rasterPixelSize_ && wrapWidth == rasterWrapWidth_) {
        return;
    }
    Forget();
    owner_ = &context;
    ownerAlive_ = token;
    rasterPixelSize_ = pixelSize;
    rasterWrapWidth_ = wrapWidth;
    dirty_ = false;
    if (text_.empty()) return;

    const TextImage image = Font::Render(text_, pixelSize, bold_, wrapWidth, align_);
    ++rasterCount_;
    ++TotalRasterizations();
    if (image.width > 0 && image.height > 0) {
        texture_ = context.MakeTexture(image.pixels.data(), image.width, image.height);
    }
}

void TextCache::Draw(UiPainter& painter, const Rect& box, TextVAlign valign, Color tint,
                     Vec2 shiftPx) {
    const Rect boxPx = painter.ToPixels(box);
    Prepare(painter.Context(), painter.Scale(), static_cast<int>(boxPx.w));
    if (!texture_.native) return;
    const float w = static_cast<float>(texture_.width), h = static_cast<float>(texture_.height);
    float x = boxPx.x, y = boxPx.y;
    if (align_ == TextAlign::Center) x += std::floor((boxPx.w - w) * 0.5f);
    if (align_ == TextAlign::Right) x = boxPx.Right() - w;
    if (valign == TextVAlign::Middle) y += std::floor((boxPx.h - h) * 0.5f);
    if (valign == TextVAlign::Bottom) y = boxPx.Bottom() - h;
    painter.DrawTextureClipped(texture_, {x + shiftPx.x, y + shiftPx.y}, boxPx, tint);
}

}  // namespace oy
