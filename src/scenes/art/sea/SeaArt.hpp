#pragma once
// The sea by the launch site, drawn from procedural shapes: the far sea from the horizon down,
// the near sea in front of the coast, the depths below them, and seamless strips of waves for
// tiling and scrolling. The seas and the depths are the same from side to side, so each repeats
// beside itself without a seam (the open sea beyond the coast).
//
// Units are world units with y up. The seas are drawn in place (their pivots stand at the
// world's origin); a wave strip's pivot is at its middle.

#include "platform/render/Art.hpp"

namespace oy {

class SeaArt {
  public:
    // Heights: the horizon, the edge of the sea in front of the land, and the bottom of the
    // seas (below the bottom of the screen).
    static constexpr float kHorizonY = -0.4f;
    static constexpr float kNearSeaY = -2.5f;
    static constexpr float kSeaBottomY = -14.0f;

    // The sea from the horizon down, behind the land; and the part in front of the land, from
    // kNearSeaY down, coloured to match it exactly.
    static ArtRef Sea();
    static ArtRef NearSea();
    // The deep sea's single colour, from the seas' bottom down to `floorY`.
    static ArtRef Depths(float floorY);
    // The sea's colour at a height: light at the horizon, deep at the bottom.
    static Color SeaColor(float y);
    // A seamless strip of waves; `period` is the wave length (a whole number of them in
    // `width`, asserted), `height` the strip's height, `crest` the colour of the wave tops, `body`
    // that of the sea they fade into and `foam` that of the strokes on the crests.
    static ArtRef WaveStrip(float width, float period, float height, Color crest, Color body,
                            Color foam);
};

}  // namespace oy
