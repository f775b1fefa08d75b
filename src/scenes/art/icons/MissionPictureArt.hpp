#pragma once
// The mission pictures of the pad's mission strip, drawn from procedural shapes: four backdrops
// (the pad by the sea, orbit over the Earth's rim, the sea under the sky, the moon's surface with
// the Earth rising) and the two machines no other picture draws at this size: a drifting
// satellite and the moonlander. The strip lays the game's own art (rocket, drone, payload,
// construction pod, station emblem) over the backdrops.
//
// Interface art: one unit is one logical pixel, y up. A backdrop fills a kPictureSize box
// centred on (0, 0); the machines are about 60 units across. Rasterised at 2 pixels a unit.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class MissionPictureArt {
  public:
    static constexpr Vec2 kPictureSize{140, 90};

    enum class Backdrop { Pad, Orbit, Sea, Moon };
    static ArtRef BackdropPicture(Backdrop backdrop);

    // A satellite: a gold body between two solar wings, with an antenna on top.
    static ArtRef Satellite();
    // The moonlander: a gold descent stage on four legs under a white cabin with a dish.
    static ArtRef Moonlander();
};

}  // namespace oy
