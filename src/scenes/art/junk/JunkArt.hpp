#pragma once
// The drifting junk of mission two, drawn from procedural shapes: the three kinds of satellite
// and the telescope. Each satellite kind has its own body and a band in its kind's colour (red,
// green, blue: the colours its target button takes), with solar wings of cells: kind 1 a
// gold-foil box with two short wings and a whip antenna, kind 2 a silver drum with long wings
// and a small dish, kind 3 a white bus carrying a large dish. The telescope is a white tube
// with a dark aperture and a sun shade, on a gold-foil service module with two wings.
//
// Units are world units at scale 1 (the scene may draw them smaller), y up, pivot at the
// picture's centre. A satellite is about kSatelliteSpan across its wings, the telescope
// kTelescopeLength along its tube (y).

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class JunkArt {
  public:
    static constexpr float kSatelliteSpan = 3.2f;
    static constexpr float kTelescopeLength = 3.0f;
    // The docking box sits on the body, which is about this big.
    static constexpr Vec2 kBodySize{0.8f, 0.8f};

    // Kind 1, 2 or 3 (any other kind draws kind 1).
    static ArtRef Satellite(int kind);
    static ArtRef Telescope();
};

}  // namespace oy
