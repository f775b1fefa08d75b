#pragma once
// A sprite renderer: draws an art at its object's world pose (position, angle about the screen
// axis, scale), tinted by a colour. Sprites are drawn lowest sorting order first; equal orders in
// the order the sprites were made. A disabled sprite (or one on an inactive object) is not drawn.
//
// A sprite may tile its art (a backdrop that scrolls): then its texture offset, in fractions of
// the art's size like a material's offset, shifts the picture inside the sprite's box. A tiled
// sprite may also fill the view: its box then repeats on every side, each copy showing the same
// shifted picture, out to the screen's edges, so a backdrop never shows an edge whatever its
// scale, the zoom or the screen's shape. The box keeps its place and size; only more of the
// seamless picture is seen around it. Instead of filling the view, a tiled sprite may repeat its
// box a given number of times to each side (a strip of sea along the whole coast); of those
// copies only the ones on screen are drawn, so a long row costs no more than the view shows.

#include "platform/Component.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Drawable.hpp"

namespace oy {

class Sprite : public Component, public Drawable {
  public:
    explicit Sprite(ArtRef art, int sortingOrder = 0)
        : art_(std::move(art)), order_(sortingOrder) {}

    const ArtRef& GetArt() const { return art_; }
    void SetArt(ArtRef art) { art_ = std::move(art); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    bool IsAdditive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }

    // Tiling and the material's texture offset.
    bool IsTiled() const { return tiled_; }
    void SetTiled(bool tiled) { tiled_ = tiled; }
    Vec2 TextureOffset() const { return textureOffset_; }
    void SetTextureOffset(Vec2 offset) { textureOffset_ = offset; }
    bool FillsView() const { return fillsView_; }
    void SetFillsView(bool fills) { fillsView_ = fills; }
    // Copies of the box beside it in its own plane: so many box widths to the left and right,
    // box heights below and above. Filling the view overrides them.
    struct Repeats {
        int left = 0, right = 0, below = 0, above = 0;
    };
    Repeats GetRepeats() const { return repeats_; }
    void SetRepeats(Repeats repeats) { repeats_ = repeats; }

    // Made in creation order; the renderer uses it to keep equal orders stable.
    unsigned long Sequence() const { return sequence_; }

    // Drawable.
    int DrawOrder() const override { return order_; }
    unsigned long DrawSequence() const override { return sequence_; }
    bool IsVisible() const override;
    void DrawWorld(RenderContext& context, const WorldView& view) override;

  protected:
    void OnAttached() override;

  private:
    ArtRef art_;
    Color color_;
    int order_;
    bool enabled_ = true;
    bool additive_ = false;
    bool flipX_ = false;
    bool tiled_ = false;
    bool fillsView_ = false;
    Repeats repeats_;
    Vec2 textureOffset_;
    unsigned long sequence_ = 0;
};

}  // namespace oy
