#pragma once
// The space the game's cameras see behind the sky: stars and a faint band of the galaxy.

#include "platform/render/Art.hpp"

namespace oy {

class SpaceArt {
  public:
    // The space backdrop, seamless in both directions so it can wrap. Drawn into a 1 x 1 box
    // centred on (0, 0); the sprite is scaled to (70, 30) (wider when zoomed out, always 7 : 3),
    // so each star is drawn 3/7 as wide as it is tall to read round on screen. It asks for 2048
    // pixels a unit: about one texel per screen pixel across at the closest zoom.
    static ArtRef StarField();
};

}  // namespace oy
