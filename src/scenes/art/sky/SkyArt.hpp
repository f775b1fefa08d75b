#pragma once
// The sky of a day at the coast, drawn from procedural shapes: the tall gradient of the
// showcase's fixed view, the shorter one that rides on the game's camera, the sun and a cloud.
//
// Units are world units with y up; each art's (0, 0) is its sprite's pivot, noted per art.

#include "platform/render/Art.hpp"

namespace oy {

class SkyArt {
  public:
    // A tall gradient from deep blue high up to pale blue at the horizon (y = 0), wide enough
    // for a 20:9 screen; drawn in place, its pivot at the world's origin.
    static ArtRef Sky();
    // The sky a camera carries: deep blue at the top of the screen to pale blue at `horizonY`
    // (relative to the camera's centre), pale below it; big enough for the widest screen at
    // the farthest zoom (41 units half-height at the shortest lens).
    static ArtRef CameraSky(float horizonY);
    // A warm sun disc in a soft halo; pivot at its centre.
    static ArtRef Sun();
    // A puffy cloud about 4.5 units wide, flat underneath; pivot at its centre.
    static ArtRef Cloud();
};

}  // namespace oy
