#pragma once
// The pictures of the training course: the hoop of a ring and the arrow that points to the
// next one. Both are drawn in white and near-white so that the sprites' tints colour them (the
// next ring bright, the others dimmed).
//
// World units with y up, pivot at the middle; the arrow points along +y.

#include "platform/render/Art.hpp"

namespace oy {

class TrainingArt {
  public:
    // A hoop of the given radius (to the middle of its band) with a soft glow on the band.
    static ArtRef Ring(float radius);
    // A chevron about 1.1 units long.
    static ArtRef Arrow();
};

}  // namespace oy
