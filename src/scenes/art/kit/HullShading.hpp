#pragma once
// The shading of the game's round hulls (rocket stages, fairings, noses): soft shadow laid over
// the hull's base colour so a flat outline reads as a cylinder lit from the upper left. The left
// edge catches a little shadow, the right edge more, both fading out towards the middle.
//
// A hull is given by its right half-profile: (half width, height) pairs from bottom to top,
// about a centre line at `centre` in the art's units (the art's origin is its pivot, which need
// not lie on the centre line). A part that is only one side of a hull (a fairing half) shades
// only that side.

#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class HullShading {
  public:
    enum class Sides { Left, Right, Both };
    static void Roundness(Art& art, const std::vector<Vec2>& profile, Vec2 centre = {},
                          Sides sides = Sides::Both);
};

}  // namespace oy
