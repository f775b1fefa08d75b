#pragma once
// Drawing onto one output: a window's accelerated renderer or a software renderer drawing into
// a surface (headless screenshots). Everything visible goes through here as textured quads:
// arts are rasterised into textures once and kept; each quad is turned, scaled and tinted.
// It counts draw calls so that benchmarks can report them.
//
// Pixel coordinates have y down, (0, 0) top left of the output. The interface canvas maps onto
// the output by CanvasScale(): at least 1280 x 720 logical pixels are visible, the longer side of
// a wider or taller screen shows more (see CanvasSize()). The player's interface scale multiplies
// that: below 1 every control and text is drawn smaller and more of the canvas fits. A
// device-independent pixel (dip) is a window point (a CSS pixel in the browser); a headless
// output has one pixel per dip.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace oy {

enum class Blend { Alpha, Additive };

// A texture kept by the context, with the size and placement of what it shows.
struct Texture {
    SDL_Texture* native = nullptr;
    int width = 0, height = 0;
    float pixelsPerUnit = 1;  // arts: texture pixels per art unit
    Vec2 min, max;            // arts: the art-space box the texture covers
};

class RenderContext {
  public:
    // The renderer stays the caller's and must outlive the context, which owns the textures it
    // makes. The output size is read from the renderer (SetOutputSize after a resize).
    explicit RenderContext(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* Native() const { return renderer_; }
    // Expires when the context is destroyed. Whoever keeps a texture of this context in a
    // place of its own (the text caches) keeps this with it, so that it never hands the texture
    // back to an output that is gone, nor to a newer one made at the same address.
    std::weak_ptr<const void> Lifetime() const { return alive_; }

    // Output size in pixels, and the interface canvas on it.
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetOutputSize(int width, int height);
    static constexpr float kDesignWidth = 1280, kDesignHeight = 720;
    float CanvasScale() const;  // output pixels per logical pixel
    Vec2 CanvasSize() const;    // logical pixels, at least 1280 x 720 at interface scale 1
    // The same for any output size and interface scale (layout checks without an output).
    static float CanvasScaleFor(Vec2 outputPixels, float interfaceScale);
    static Vec2 CanvasSizeFor(Vec2 outputPixels, float interfaceScale);

    // The interface scale, one for the whole program (the window and screenshots follow it),
    // kept within the range. The layouts are drawn for a canvas of at least 1280 x 720, and any
    // scale above 1 would make it smaller on every screen (the dashboard then overlaps itself),
    // so 1 is the top: larger screens can show more at a smaller scale, small ones rely on the
    // touch areas (UiInput) for fingers. 1 is also the default, the size the layouts are drawn at.
    static constexpr float kMinInterfaceScale = 0.8f, kMaxInterfaceScale = 1.0f;
    static constexpr float kDefaultInterfaceScale = 1.0f;
    static void SetInterfaceScale(float scale);
    static float InterfaceScale() { return interfaceScale_; }

    // The output in device-independent pixels: the window's size in points, read with the output
    // size; without a window, one dip a pixel.
    Vec2 DipSize() const { return dips_; }
    // Logical pixels in one dip, for touch areas measured in dips.
    float CanvasPixelsPerDip() const;

    // The texture of an art, rasterised on first use.
    const Texture& TextureFor(const ArtRef& art);
    // The same art for drawing at `screenPixelsPerUnit` output pixels per art unit: the smallest
    // of its halved copies (made together with the texture) that is still at least that sharp,
    // so a far-away art is not shrunk by more than half in one filtering step.
    const Texture& TextureFor(const ArtRef& art, float screenPixelsPerUnit);
    // A texture of exactly the art's box without a margin, for repeating it (tiled sprites).
    const Texture& TileTextureFor(const ArtRef& art);
    // Texture pixels per art unit for an art: its own PixelsPerUnit() if set, otherwise
    // kDefaultPixelsPerUnit, raised so the longer side has at least kMinArtPixels and lowered
    // so it has at most kMaxArtPixels. (Interface arts, where a unit is a logical pixel, should
    // set their own, such as 2.)
    static constexpr float kDefaultPixelsPerUnit = 64;
    static constexpr int kMinArtPixels = 64, kMaxArtPixels = 1024;
    static float ChoosePixelsPerUnit(const Art& art);
    // A texture made from RGBA pixels (text, generated images); the caller keeps the handle and
    // gives it back with Release when it is no longer needed.
    Texture MakeTexture(const std::uint32_t* rgbaPixels, int width, int height);
    void Release(Texture& texture);

    // Draws a texture (or the rectangle `source` of it, in texture pixels) as a quad centred at
    // `center`, `size` pixels large, turned `angle` degrees counter-clockwise on screen; the
    // picture is flipped before it is turned. A quad wholly off the output is left out; one far
    // larger than the output is cut down to the part that shows. On a software renderer quads
    // are placed on whole pixels (it would otherwise cut positions towards the top left).
    struct Quad {
        Vec2 center;
        Vec2 size;
        float angle = 0;
        Color tint;
        Blend blend = Blend::Alpha;
        bool flipX = false, flipY = false;
        const float* source = nullptr;  // x, y, w, h in texture pixels, or null for all of it
    };
    void Draw(const Texture& texture, const Quad& quad);
    void FillRect(Vec2 topLeft, Vec2 size, Color color);
    void Clear(Color color);

    // Draw() and FillRect() calls that reached the renderer (Clear and fully culled or
    // transparent quads do not count).
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }
    // Arts rasterised and kept (an art's halved copies count with it; a tile texture counts).
    std::size_t TextureCount() const { return arts_.size() + tiles_.size(); }
    // Every texture this context made and has not released yet (arts' textures and their
    // halved copies, tiles, texts), and their pixels' bytes (4 a pixel): a count that only
    // grows while nothing new is shown is a leak.
    std::size_t LiveTextures() const { return liveTextures_; }
    std::size_t TextureBytes() const { return textureBytes_; }
    // Frees the textures of arts that nothing but these caches hold any more (the arts of an
    // unloaded scene), so reloading scenes does not pile up textures; returns how many arts'
    // textures went.
    std::size_t ReleaseUnusedTextures();

  private:
    struct ArtTextures {
        ArtRef art;                   // keeps the key alive
        std::vector<Texture> levels;  // full size first, each next one half as large
    };
    Texture Upload(const ArtImage& image);
    // Turns a quad far larger than the output into the part of it that covers the output (the
    // software renderer would otherwise scale and turn the whole picture first): a smaller quad
    // showing a part of the source, or, at extreme zoom, two triangles with exact texture
    // coordinates.
    enum class Clip { Nothing, Quad, Geometry };
    struct Corners {
        Vec2 position[4];
        Vec2 uv[4];
    };
    Clip ClipToOutput(const Texture& texture, Quad& quad, float* source, Corners& corners) const;

    SDL_Renderer* renderer_;
    std::shared_ptr<const int> alive_ = std::make_shared<int>(0);
    int width_ = 1280, height_ = 720;
    Vec2 dips_{1280, 720};
    static float interfaceScale_;
    std::unordered_map<const Art*, ArtTextures> arts_;
    std::unordered_map<const Art*, std::pair<ArtRef, Texture>> tiles_;
    int drawCalls_ = 0;
    std::size_t liveTextures_ = 0;
    std::size_t textureBytes_ = 0;
    bool snapToPixels_ = false;  // a software renderer: quads are placed on whole pixels
};

}  // namespace oy
