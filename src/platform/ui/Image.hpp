#pragma once
// An image widget: a filled rectangle of a colour, with optionally rounded corners and a border,
// or an art (procedural shapes, Art.hpp) fitted to the widget's box and tinted by the colour,
// turned by its object's angle about the screen axis (the box itself stays upright).
// Panels, backdrops, icons and gauges' frames are images. Radius and border width are logical
// pixels; rounded corners cost no per-size rasterisation (see UiPainter).

#include <utility>

#include "platform/render/Art.hpp"
#include "platform/render/Color.hpp"
#include "platform/ui/Widget.hpp"

namespace oy {

class Image : public Widget {
  public:
    explicit Image(Color color = Color::White(), ArtRef art = nullptr);

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const ArtRef& GetArt() const { return art_; }
    void SetArt(ArtRef art) { art_ = std::move(art); }

    // Without an art: the corner radius of the filled rectangle.
    float CornerRadius() const { return radius_; }
    void SetCornerRadius(float logicalPixels) { radius_ = logicalPixels; }
    // A border along the edge (follows the rounded corners); width 0 draws none.
    float BorderWidth() const { return borderWidth_; }
    Color BorderColor() const { return borderColor_; }
    void SetBorder(float width, Color color) {
        borderWidth_ = width;
        borderColor_ = color;
    }
    // With an art: fit it inside the box keeping its proportions instead of stretching it.
    bool KeepsAspect() const { return keepAspect_; }
    void SetKeepsAspect(bool keep) { keepAspect_ = keep; }

  protected:
    void Draw(UiPainter& painter, const Rect& rect, const WidgetState& state) override;

  private:
    Color color_;
    ArtRef art_;
    float radius_ = 0;
    float borderWidth_ = 0;
    Color borderColor_ = Color::Clear();
    bool keepAspect_ = false;
};

}  // namespace oy
