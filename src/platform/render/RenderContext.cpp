/*
 * Turns arts into cached SDL textures and draws them as tinted, turned quads. A caller gets a
 * Texture from TextureFor or TileTextureFor, which rasterise on the first request and look it up
 * afterwards, and passes it to Draw, which drops invisible quads, cuts huge ones through
 * ClipToOutput and then calls SDL. Textures are created in MakeTexture and destroyed in Release,
 * which keeps the live count and byte total in step. Culling, clipping and the canvas scale depend
 * on the size stored by SetOutputSize, so that must follow a resize before the next drawing. The
 * interface scale is static and therefore common to all contexts.
 */
#include "platform/render/RenderContext.hpp"

#include <SDL.h>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <string>

#include "platform/DebugLog.hpp"

namespace oy {
namespace {

// Halved copies stop once the longer side is this small.
constexpr int kSmallestLevel = 8;
// Explicit resolutions are honoured up to this many pixels on the longer side (the usual
// texture limit of phones).
constexpr int kLargestTexture = 4096;

// The longer side in art units. It can be 0 for an empty art, so ChoosePixelsPerUnit checks it
// before dividing.
float Extent(const Art& art) {
    const Vec2 extent = art.Max() - art.Min();
    return std::max(extent.x, extent.y);
}

// The size is worked out from the dimensions each time, so width and height must not change
// between MakeTexture and Release or the byte total drifts. Casting before multiplying keeps the
// product out of int range limits.
std::size_t TextureBytesOf(const Texture& texture) {
    return static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) * 4;
}

}  // namespace

// A null renderer or a failed size query leaves the 1280 x 720 defaults in place, so the canvas
// calculations still work without an output.
RenderContext::RenderContext(SDL_Renderer* renderer) : renderer_(renderer) {
    int width = 0, height = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &width, &height) == 0 && width > 0 &&
        height > 0) {
        SetOutputSize(width, height);
    }
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        snapToPixels_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
}

// Frees the cached textures only. Handles that callers got straight from MakeTexture are theirs to
// release while the context still exists.
RenderContext::~RenderContext() {
    for (auto& [key, entry] : arts_) {
        for (Texture& level : entry.levels) Release(level);
    }
    for (auto& [key, entry] : tiles_) Release(entry.second);
}

std::size_t RenderContext::ReleaseUnusedTextures() {
    // Unused: held only by these caches (an art drawn whole and as a tile is held by both).
    const auto heldOnlyHere = [this](const ArtRef& art) {
        // Each count() is 0 or 1, so the sum is the number of references the caches hold. An art
        // in both maps with no other owner has use_count 2 == 1 + 1; one sprite still holding it
        // makes 3 and keeps it.
        return art.use_count() ==
               static_cast<long>(arts_.count(art.get()) + tiles_.count(art.get()));
    };
    std::size_t released = 0;
    for (auto it = arts_.begin(); it != arts_.end();) {
        if (heldOnlyHere(it->second.art)) {
            // The levels go before the entry is erased, because erasing drops the only handles to
            // them and may destroy the art itself.
            for (Texture& level : it->second.levels) Release(level);
            it = arts_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    // An art that was in both maps has just lost its arts_ entry, so its use_count and the
    // expected sum have both fallen to 1 and it still matches here.
    for (auto it = tiles_.begin(); it != tiles_.end();) {
        if (heldOnlyHere(it->second.first)) {
            Release(it->second.second);
            it = tiles_.erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

float RenderContext::interfaceScale_ = RenderContext::kDefaultInterfaceScale;

void RenderContext::SetOutputSize(int width, int height) {
    // At least 1 pixel each way, since CanvasSize and CanvasPixelsPerDip divide by values derived
    // from these.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    dips_ = {static_cast<float>(width_), static_cast<float>(height_)};
    // A high-density screen has more output pixels than window points.
    SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    int pointsW = 0, pointsH = 0;
    if (window) SDL_GetWindowSize(window, &pointsW, &pointsH);
    // Without a window, or if it reports no size, one dip stays one pixel. A 2560 x 1440 output in
    // a window of 1280 x 720 points gives 1280 x 720 dips.
    if (pointsW > 0 && pointsH > 0) {
        dips_ = {static_cast<float>(pointsW), static_cast<float>(pointsH)};
    }
}

// The smaller ratio wins so that the whole design area fits. For 2560 x 1080 at interface scale 1
// this is min(2, 1.5) = 1.5, giving a canvas of about 1707 x 720. Both output sides must be above
// zero, or CanvasSizeFor divides by zero.
float RenderContext::CanvasScaleFor(Vec2 outputPixels, float interfaceScale) {
    return interfaceScale * std::min(outputPixels.x / kDesignWidth, outputPixels.y / kDesignHeight);
}

Vec2 RenderContext::CanvasSizeFor(Vec2 outputPixels, float interfaceScale) {
    const float scale = CanvasScaleFor(outputPixels, interfaceScale);
    return {outputPixels.x / scale, outputPixels.y / scale};
}

// Values outside the range stop at its ends: 1.5 becomes 1.0 and 0.3 becomes 0.8.
void RenderContext::SetInterfaceScale(float scale) {
    // A NaN (a damaged store) falls back to the default rather than into the range's end.
    interfaceScale_ = !std::isnan(scale) ? std::clamp(scale, kMinInterfaceScale, kMaxInterfaceScale)
                                         : kDefaultInterfaceScale;
}

float RenderContext::CanvasScale() const {
    return CanvasScaleFor({static_cast<float>(width_), static_cast<float>(height_)},
                          InterfaceScale());
}

Vec2 RenderContext::CanvasSize() const {
    return CanvasSizeFor({static_cast<float>(width_), static_cast<float>(height_)},
                         InterfaceScale());
}

// Output pixels per dip divided by output pixels per logical pixel. A 640 x 360 output with as
// many dips has a canvas scale of 0.5, so a dip spans 640 / (640 * 0.5) = 2 logical pixels.
float RenderContext::CanvasPixelsPerDip() const {
    return static_cast<float>(width_) / (dips_.x * CanvasScale());
}

// ---- Textures -------------------------------------------------------------------------------

float RenderContext::ChoosePixelsPerUnit(const Art& art) {
    const float extent = Extent(art);
    const float margins = 2.0f * kArtImageMargin;
    // An art's own resolution skips the default range below and is lowered only when the image
    // with its margins would pass kLargestTexture.
    if (art.PixelsPerUnit() > 0) {
        float ppu = art.PixelsPerUnit();
        if (extent > 0 && extent * ppu + margins > kLargestTexture) {
            ppu = (kLargestTexture - margins) / extent;
        }
        return ppu;
    }
    if (extent <= 0) return kDefaultPixelsPerUnit;
    // An extent of 0.5 would give 32 pixels, so the density rises to 64 / 0.5 = 128. An extent of
    // 20 would give 1280, so it falls to (1024 - margins) / 20. The margins count towards the
    // upper limit but not the lower one.
    float ppu = kDefaultPixelsPerUnit;
    if (extent * ppu + margins > kMaxArtPixels) ppu = (kMaxArtPixels - margins) / extent;
    if (extent * ppu < kMinArtPixels) ppu = kMinArtPixels / extent;
    return ppu;
}

Texture RenderContext::Upload(const ArtImage& image) {
    Texture texture = MakeTexture(image.pixels.data(), image.width, image.height);
    texture.pixelsPerUnit = image.pixelsPerUnit;
    // The box follows from the image's whole pixel size, not from the art's bounds, so it matches
    // the texture exactly, margin included.
    texture.min = image.min;
    texture.max = image.min + Vec2{static_cast<float>(image.width) / image.pixelsPerUnit,
                                   static_cast<float>(image.height) / image.pixelsPerUnit};
    return texture;
}

const Texture& RenderContext::TextureFor(const ArtRef& art) {
    // No level is as sharp as infinity, so the search stays at level 0, the full-size texture.
    return TextureFor(art, std::numeric_limits<float>::infinity());
}

const Texture& RenderContext::TextureFor(const ArtRef& art, float screenPixelsPerUnit) {
    // Stands in for a null art where assert is compiled out; its null native makes Draw return at
    // once.
    static const Texture kNone;
    assert(art && "TextureFor needs an art");
    if (!art) return kNone;
    auto found = arts_.find(art.get());
    if (found == arts_.end()) {
        ArtTextures entry;
        // The map is keyed by address. Holding the art stops that address from being reused by
        // another art, which would then be shown with this one's picture.
        entry.art = art;
        ArtImage image = RasterizeArt(*art, ChoosePixelsPerUnit(*art));
        entry.levels.push_back(Upload(image));
        // A 1024-pixel image yields 1024, 512 and so on down to 8, eight levels in all. Each has a
        // quarter of the pixels of the one before, so the copies add about a third to the memory.
        while (std::max(image.width, image.height) > kSmallestLevel) {
            image = HalveArtImage(image);
            entry.levels.push_back(Upload(image));
        }
        found = arts_.emplace(art.get(), std::move(entry)).first;
    }
    const std::vector<Texture>& levels = found->second.levels;
    std::size_t level = 0;
    // With levels at 64, 32 and 16 pixels per unit and a request for 20, the search moves to 32
    // and stops because 16 is too coarse. A request of zero or less keeps the full size.
    while (screenPixelsPerUnit > 0 && level + 1 < levels.size() &&
           levels[level + 1].pixelsPerUnit >= screenPixelsPerUnit) {
        ++level;
    }
    // The levels are complete before the entry is stored and never grow afterwards, so the
    // reference stays valid until ReleaseUnusedTextures drops the entry or the context goes.
    return levels[level];
}

const Texture& RenderContext::TileTextureFor(const ArtRef& art) {
    static const Texture kNone;
    assert(art && "TileTextureFor needs an art");
    if (!art) return kNone;
    auto found = tiles_.find(art.get());
    if (found == tiles_.end()) {
        const float ppu = ChoosePixelsPerUnit(*art);
        const Vec2 extent = art->Max() - art->Min();
        // Rounding to whole pixels can shift the real density slightly from ppu. At least one
        // pixel is kept for a box with no width or height.
        const int width = std::max(1, static_cast<int>(std::lround(extent.x * ppu)));
        const int height = std::max(1, static_cast<int>(std::lround(extent.y * ppu)));
        const ArtImage image = RasterizeArtBox(*art, width, height);
        Texture texture = MakeTexture(image.pixels.data(), image.width, image.height);
        texture.pixelsPerUnit = image.pixelsPerUnit;
        // Unlike Upload, this takes the box from the art itself, so that repeats placed at the
        // art's exact size meet without gaps.
        texture.min = art->Min();
        texture.max = art->Max();
        found = tiles_.emplace(art.get(), std::make_pair(art, texture)).first;
    }
    return found->second.second;
}

Texture RenderContext::MakeTexture(const std::uint32_t* rgbaPixels, int width, int height) {
    Texture texture;
    texture.width = width;
    texture.height = height;
    texture.min = {0, 0};
    texture.max = {static_cast<float>(width), static_cast<float>(height)};
    // On failure the texture keeps its size but has no native handle; Draw and Release both ignore
    // such a texture.
    if (!renderer_ || width <= 0 || height <= 0) return texture;
    SDL_Texture* native = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                            SDL_TEXTUREACCESS_STATIC, width, height);
    if (!native) {
        DebugLog::Write("Could not make a " + std::to_string(width) + "x" + std::to_string(height) +
                        " texture (" + SDL_GetError() + "); the picture is left out.");
        return texture;
    }
    // The pitch is in bytes, so the pixels must be tightly packed rows of width * 4 bytes. The
    // data is copied, and the caller's buffer is free afterwards.
    SDL_UpdateTexture(native, nullptr, rgbaPixels, width * 4);
    SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(native, SDL_ScaleModeLinear);
    texture.native = native;
    // Counted only after creation succeeds, which mirrors the early return in Release.
    ++liveTextures_;
    textureBytes_ += TextureBytesOf(texture);
    return texture;
}

// Clearing the handle makes a second release of the same object do nothing. Texture is a plain
// struct, however, so other copies keep the old pointer and must not be used after this.
void RenderContext::Release(Texture& texture) {
    if (!texture.native) return;
    SDL_DestroyTexture(texture.native);
    texture.native = nullptr;
    --liveTextures_;
    textureBytes_ -= TextureBytesOf(texture);
}

// ---- Drawing --------------------------------------------------------------------------------

RenderContext::Clip RenderContext::ClipToOutput(const Texture& texture, Quad& quad, float* source,
                                                Corners& corners) const {
    // Expects the positive sizes that Draw has already arranged. The result tells Draw whether to
    // skip the quad, draw the rewritten quad and source, or draw the corners.
    const float w = quad.size.x, h = quad.size.y;
    const float outW = static_cast<float>(width_), outH = static_cast<float>(height_);
    const float r = quad.angle * kDegToRad;
    // The quad's own axes on screen (y down): across, and down its picture.
    const Vec2 across{std::cos(r), -std::sin(r)}, down{std::sin(r), std::cos(r)};
    // The output's box in the quad's own coordinates (from its centre), cut to the quad.
    float lx0 = 1e30f, lx1 = -1e30f, ly0 = 1e30f, ly1 = -1e30f;
    // The axes are perpendicular unit vectors, so dot products give each output corner's place in
    // the quad. For a turned quad the box around those corners is larger than the visible part,
    // which only means drawing a little too much.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{outW, 0}, Vec2{0, outH}, Vec2{outW, outH}}) {
        const Vec2 d = corner - quad.center;
        const float lx = d.x * across.x + d.y * across.y, ly = d.x * down.x + d.y * down.y;
        lx0 = std::min(lx0, lx);
        lx1 = std::max(lx1, lx);
        ly0 = std::min(ly0, ly);
        ly1 = std::max(ly1, ly);
    }
    // For a quad 10000 wide centred at x = 400 on an output 800 wide, the visible stretch is -400
    // to 400 of -5000 to 5000.
    lx0 = std::max(lx0, -w * 0.5f);
    lx1 = std::min(lx1, w * 0.5f);
    ly0 = std::max(ly0, -h * 0.5f);
    ly1 = std::min(ly1, h * 0.5f);
    if (lx0 >= lx1 || ly0 >= ly1) return Clip::Nothing;

    const float sx = quad.source ? quad.source[0] : 0, sy = quad.source ? quad.source[1] : 0;
    const float sw = quad.source ? quad.source[2] : static_cast<float>(texture.width);
    const float sh = quad.source ? quad.source[3] : static_cast<float>(texture.height);
    // Along one axis: the fraction of the source that a stretch of the quad shows (mirrored
    // for a flip), and back.
    auto toSource = [](float lo, float hi, float size, bool flip, float& f0, float& f1) {
        // Positions run from -size/2 to size/2 and fractions from 0 to 1: on a size of 10000, -400
        // to 0 gives 0.46 to 0.5. A flip turns that into 0.5 to 0.54, swapping the ends so that f0
        // stays the lower one.
        f0 = (lo + size * 0.5f) / size;
        f1 = (hi + size * 0.5f) / size;
        if (flip) {
            const float a = 1 - f1, b = 1 - f0;
            f0 = a;
            f1 = b;
        }
    };
    float fx0, fx1, fy0, fy1;
    toSource(lx0, lx1, w, quad.flipX, fx0, fx1);
    toSource(ly0, ly1, h, quad.flipY, fy0, fy1);

    // Whole texels (one more on each side for the filter): a source rectangle for a quad.
    auto snap = [](float f0, float f1, float start, float length, float& texel0, float& texel1) {
        // Fractions 0.25 to 0.5 of 100 texels from 0 give 24 to 51. The clamp to the source
        // rectangle keeps the extra texel from pulling in neighbouring parts of the texture.
        texel0 = std::max(start, std::floor(start + f0 * length) - 1);
        texel1 = std::min(start + length, std::ceil(start + f1 * length) + 1);
    };
    float tx0, tx1, ty0, ty1;
    snap(fx0, fx1, sx, sw, tx0, tx1);
    snap(fy0, fy1, sy, sh, ty0, ty1);
    if (tx1 <= tx0 || ty1 <= ty0) return Clip::Nothing;
    // The on-screen size of the snapped texels. If one texel is 10000 pixels wide, even a few of
    // them far exceed four times the output's area, and the triangles below take over.
    const float snappedW = (tx1 - tx0) / sw * w, snappedH = (ty1 - ty0) / sh * h;
    if (snappedW * snappedH <= 4 * outW * outH) {
        source[0] = tx0;
        source[1] = ty0;
        source[2] = tx1 - tx0;
        source[3] = ty1 - ty0;
        // The stretch of the quad those texels cover (a flip mirrors the fractions back).
        float qx0, qx1, qy0, qy1;
        // Mirroring is its own inverse, so the same helper leads from source fractions back to
        // quad fractions; the lines after it turn those into offsets from the centre.
        toSource((tx0 - sx) / sw * w - w * 0.5f, (tx1 - sx) / sw * w - w * 0.5f, w, quad.flipX, qx0,
                 qx1);
        toSource((ty0 - sy) / sh * h - h * 0.5f, (ty1 - sy) / sh * h - h * 0.5f, h, quad.flipY, qy0,
                 qy1);
        qx0 = qx0 * w - w * 0.5f;
        qx1 = qx1 * w - w * 0.5f;
        qy0 = qy0 * h - h * 0.5f;
        qy1 = qy1 * h - h * 0.5f;
        // The kept stretch is usually off-centre, so the centre moves along the turned axes. Angle
        // and flips are left alone, because Draw still applies them to the smaller quad.
        quad.center = quad.center + across * ((qx0 + qx1) * 0.5f) + down * ((qy0 + qy1) * 0.5f);
        quad.size = {qx1 - qx0, qy1 - qy0};
        quad.source = source;
        return Clip::Quad;
    }

    // Texels far larger than the output (an extreme zoom): whole texels would still make a
    // giant quad, so the visible part is drawn as two triangles with exact texture coordinates.
    const float texW = static_cast<float>(texture.width), texH = static_cast<float>(texture.height);
    // Clockwise from the quad's top left, the order the triangle indices in Draw rely on.
    const Vec2 local[4] = {{lx0, ly0}, {lx1, ly0}, {lx1, ly1}, {lx0, ly1}};
    for (int i = 0; i < 4; ++i) {
        corners.position[i] = quad.center + across * local[i].x + down * local[i].y;
        float u = (local[i].x + w * 0.5f) / w, v = (local[i].y + h * 0.5f) / h;
        if (quad.flipX) u = 1 - u;
        if (quad.flipY) v = 1 - v;
        // SDL's geometry takes coordinates as fractions of the whole texture, so the source offset
        // is added before dividing by the full texture size.
        corners.uv[i] = {(sx + u * sw) / texW, (sy + v * sh) / texH};
    }
    return Clip::Geometry;
}

void RenderContext::Draw(const Texture& texture, const Quad& drawn) {
    if (!texture.native || drawn.tint.a <= 0) return;
    Quad quad = drawn;
    // A negative size means a mirrored picture. It becomes a positive size with the flip toggled,
    // so -50 with flipX already set is drawn 50 wide and unflipped.
    if (quad.size.x < 0) {
        quad.size.x = -quad.size.x;
        quad.flipX = !quad.flipX;
    }
    if (quad.size.y < 0) {
        quad.size.y = -quad.size.y;
        quad.flipY = !quad.flipY;
    }
    if (quad.size.x <= 0 || quad.size.y <= 0) return;

    // Nothing of it on the output: not drawn (cheap: the circle around the quad).
    const float outW = static_cast<float>(width_), outH = static_cast<float>(height_);
    // Half the diagonal reaches every corner at any angle: a 30 x 40 quad never extends more than
    // 25 pixels from its centre.
    const float reach = 0.5f * std::sqrt(quad.size.x * quad.size.x + quad.size.y * quad.size.y);
    if (quad.center.x + reach < 0 || quad.center.x - reach > outW || quad.center.y + reach < 0 ||
        quad.center.y - reach > outH) {
        return;
    }
    // Declared outside the clipping branch because quad.source may point at this array until the
    // SDL call.
    float clippedSource[4];
    Corners corners;
    Clip clip = Clip::Quad;
    // The sides are tested as well as the area, since a long thin quad can be far too long while
    // covering few pixels.
    if (quad.size.x * quad.size.y > 4 * outW * outH || quad.size.x > kLargestTexture * 2 ||
        quad.size.y > kLargestTexture * 2) {
        clip = ClipToOutput(texture, quad, clippedSource, corners);
        if (clip == Clip::Nothing) return;
    }

    SDL_Texture* native = texture.native;
    if (clip == Clip::Geometry) {
        // Colour and alpha mods stay on a texture between draws. They are neutral here because the
        // tint goes in with the vertices.
        SDL_SetTextureColorMod(native, 255, 255, 255);
        SDL_SetTextureAlphaMod(native, 255);
        SDL_SetTextureBlendMode(
            native, quad.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        const SDL_Color tint{Color::Byte(quad.tint.r), Color::Byte(quad.tint.g),
                             Color::Byte(quad.tint.b), Color::Byte(quad.tint.a)};
        SDL_Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            vertices[i] = {{corners.position[i].x, corners.position[i].y},
                           tint,
                           {corners.uv[i].x, corners.uv[i].y}};
        }
        static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, native, vertices, 4, kIndices, 6);
        ++drawCalls_;
        return;
    }
    // Set on every draw, since the same cached texture may last have been drawn with another tint
    // or blend mode.
    SDL_SetTextureColorMod(native, Color::Byte(quad.tint.r), Color::Byte(quad.tint.g),
                           Color::Byte(quad.tint.b));
    SDL_SetTextureAlphaMod(native, Color::Byte(quad.tint.a));
    SDL_SetTextureBlendMode(
        native, quad.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_Rect source;
    const SDL_Rect* sourcePointer = nullptr;
    if (quad.source) {
        source.x = static_cast<int>(std::lround(quad.source[0]));
        source.y = static_cast<int>(std::lround(quad.source[1]));
        source.w = static_cast<int>(std::lround(quad.source[2]));
        source.h = static_cast<int>(std::lround(quad.source[3]));
        // A source narrower than half a texel rounds to 0 and has nothing to show.
        if (source.w <= 0 || source.h <= 0) return;
        sourcePointer = &source;
    }
    SDL_FRect target{quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f,
                     quad.size.x, quad.size.y};
    if (snapToPixels_) {
        // The software renderer cuts a position and a size to whole pixels separately, which
        // shifts pictures up and left; rounding both edges keeps them where they belong.
        const float x0 = std::round(target.x), y0 = std::round(target.y);
        // A quad from 10.4 to 15.7 covers 10 to 16, and a neighbour starting at 15.7 also starts
        // at 16, so they meet without a gap. The minimum of 1 keeps thin quads visible.
        const float x1 = std::round(target.x + target.w), y1 = std::round(target.y + target.h);
        target = {x0, y0, std::max(1.0f, x1 - x0), std::max(1.0f, y1 - y0)};
    }
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on screen.
    double angle = -static_cast<double>(NormalizeDegrees(quad.angle));
    if (angle <= -180) angle += 360;
    if (std::fabs(angle) < 1e-3 && flip == 0) {
        SDL_RenderCopyF(renderer_, native, sourcePointer, &target);
    } else {
        // The null centre makes SDL turn the quad about the middle of target, which is quad.center
        // unless snapping moved the edges.
        SDL_RenderCopyExF(renderer_, native, sourcePointer, &target, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++drawCalls_;
}

void RenderContext::FillRect(Vec2 topLeft, Vec2 size, Color color) {
    if (color.a <= 0 || size.x <= 0 || size.y <= 0) return;
    // An opaque fill simply overwrites what is there, so blending is needed only below alpha 1.
    SDL_SetRenderDrawBlendMode(renderer_, color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::Byte(color.r), Color::Byte(color.g),
                           Color::Byte(color.b), Color::Byte(color.a));
    const SDL_FRect rect{topLeft.x, topLeft.y, size.x, size.y};
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
}

void RenderContext::Clear(Color color) {
    // The draw colour and blend mode stay set on the renderer, as they do after FillRect, so code
    // drawing through Native() has to set its own.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, Color::Byte(color.r), Color::Byte(color.g),
                           Color::Byte(color.b), Color::Byte(color.a));
    SDL_RenderClear(renderer_);
}

}  // namespace oy
