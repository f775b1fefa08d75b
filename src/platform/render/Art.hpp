#pragma once
// A picture described as procedural shapes: filled polygons with a colour per corner, circles
// (with an optional radial gradient), lines with round ends, and soft glows. The game's art is
// made of these in code; the renderer rasterises each Art once into a texture (anti-aliased)
// and draws it as a textured quad from then on.
//
// Coordinates are art units with y up: for a sprite one art unit is one world unit and (0, 0)
// is the object's position (its pivot); for an interface image one unit is one logical pixel
// and the picture is fitted to the widget's box. Elements are painted in the order added.
//
// Polygons fill by the non-zero rule (a concave outline fills as drawn, a self-crossing star
// fully); corner colours blend across it, premultiplied, so a corner of Color::Clear() fades the
// neighbouring colour out rather than darkening it. Two shapes that only meet edge to edge let a
// faint seam of the background through their anti-aliased edges: let the upper one overlap the
// lower by a hair (or lay a plain backing shape underneath).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Color.hpp"

namespace oy {

struct ArtVertex {
    Vec2 position;
    Color color;
};

struct ArtElement {
    enum class Kind { Polygon, Circle, Line, Glow };
    Kind kind = Kind::Polygon;
    std::vector<ArtVertex> vertices;  // Polygon: the outline (convex or not, no holes)
    Vec2 center;                      // Circle, Glow
    float radius = 0;                 // Circle, Glow; Line: half the width
    Color color;                      // Circle: the centre colour; Line, Glow: the colour
    Color edgeColor;                  // Circle: the rim colour (same as color for flat fill)
    Vec2 from, to;                    // Line
};

class Art {
  public:
    explicit Art(std::string name) : name_(std::move(name)) {}

    // Building, chainable: art->Polygon({...}, red).Circle({0, 1}, 0.5f, white);
    Art& Polygon(const std::vector<Vec2>& outline, Color color);
    Art& Polygon(std::vector<ArtVertex> outline);
    Art& Rect(Vec2 min, Vec2 max, Color color);
    // Top and bottom colours: a vertical gradient.
    Art& Rect(Vec2 min, Vec2 max, Color top, Color bottom);
    Art& Circle(Vec2 center, float radius, Color color);
    Art& Circle(Vec2 center, float radius, Color center_color, Color edge_color);
    Art& Line(Vec2 from, Vec2 to, float width, Color color);
    // A soft light: full colour at the centre fading to nothing at the radius.
    Art& Glow(Vec2 center, float radius, Color color);

    const std::string& Name() const { return name_; }
    const std::vector<ArtElement>& Elements() const { return elements_; }
    // The box that holds every element, in art units.
    Vec2 Min() const { return min_; }
    Vec2 Max() const { return max_; }

    // Texture pixels per art unit; 0 (the default) lets the renderer choose, keeping the
    // texture within 1024 pixels on its longer side.
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Art& SetPixelsPerUnit(float ppu) {
        pixelsPerUnit_ = ppu;
        return *this;
    }

  private:
    void Grow(Vec2 point, float margin = 0);

    std::string name_;
    std::vector<ArtElement> elements_;
    Vec2 min_{0, 0}, max_{0, 0};
    bool empty_ = true;
    float pixelsPerUnit_ = 0;
};

using ArtRef = std::shared_ptr<const Art>;

// Rasterised pixels of an art: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct ArtImage {
    int width = 0, height = 0;
    float pixelsPerUnit = 1;
    Vec2 min;  // the art-space corner the image's bottom-left pixel corner stands for
    std::vector<std::uint32_t> pixels;  // 0xAABBGGRR as SDL_PIXELFORMAT_ABGR8888 on little endian
};

// The art at the given resolution. The image holds the art's box and a margin of kArtImageMargin
// transparent pixels on every side (so filtering never clips an anti-aliased edge); `min` and the
// size tell where it stands in art space. Fully transparent pixels carry the colour of their
// visible neighbours, so a scaled (filtered) picture shows no dark fringes.
inline constexpr int kArtImageMargin = 1;
ArtImage RasterizeArt(const Art& art, float pixelsPerUnit);

// The art's box mapped exactly onto width x height pixels, without a margin: a tile that repeats
// seamlessly. (The two axes may differ in scale by a fraction of a pixel.)
ArtImage RasterizeArtBox(const Art& art, int width, int height);

// Half the resolution (a box filter on premultiplied colour, rounding odd sizes up): one step of
// a chain of smaller images for drawing an art far smaller than its texture. `min` stays; the
// image may reach a pixel further up and right.
ArtImage HalveArtImage(const ArtImage& image);

}  // namespace oy
