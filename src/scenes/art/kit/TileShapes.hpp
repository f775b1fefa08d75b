#pragma once
// Drawing into an art that repeats as a tile (a backdrop that wraps around): every shape is
// drawn with its copies one tile away in each direction, each copy cut to the tile's box, so
// whatever crosses one edge carries on from the opposite edge and the tile repeats without a
// seam. Only polygons can be cut, so round shapes are drawn as polygons here.

#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class TileShapes {
  public:
    // Draws into `art`, whose tile is the box from `lo` to `hi`.
    TileShapes(Art& art, Vec2 lo, Vec2 hi) : art_(art), lo_(lo), hi_(hi) {}

    // A convex outline, coloured per corner.
    void Convex(const std::vector<ArtVertex>& outline);
    // An ellipse in one colour.
    void Ellipse(Vec2 centre, Vec2 radii, Color color, int steps);
    // A soft light: a ring of triangles from `color` at the centre to nothing at the rim.
    void Glow(Vec2 centre, Vec2 radii, Color color, int sectors);

    // A convex outline cut to a box (one side of the box at a time), its colours blended where
    // it is cut; empty when nothing of it lies inside.
    static std::vector<ArtVertex> ClipToBox(std::vector<ArtVertex> outline, Vec2 lo, Vec2 hi);

  private:
    Art& art_;
    Vec2 lo_, hi_;
};

}  // namespace oy
