#pragma once
// The scenery of the Showcase scene, drawn from procedural shapes: the sky, the sun, clouds,
// far hills, the sea and its wave strips, the coastal land and the buildings beside the pad,
// and the arrow icon of its thruster buttons. The vehicles and the pad machinery are in
// ShowcaseVehicleArt.
//
// Units are world units with y up; each art's (0, 0) is its sprite's pivot, noted per art.
// The sea's surface lies at y = -0.4 and the land's apron at y = -0.72 when the pivots stand at
// the origin (the way the scene places them).

#include "platform/render/Art.hpp"

namespace oy {

class ShowcaseArt {
public:
    // A tall gradient from deep blue high up to pale blue at the horizon (y = 0), wide enough
    // for a 20:9 screen.
    static ArtRef Sky();
    // A warm sun disc in a soft halo; pivot at its centre.
    static ArtRef Sun();
    // A puffy cloud about 4.5 units wide, flat underneath; pivot at its centre.
    static ArtRef Cloud();
    // Hazy hills on the horizon, left and right of the coast.
    static ArtRef FarHills();
    // The sea from the horizon down past the bottom of the screen.
    static ArtRef Sea();
    // A seamless strip of waves for tiling and scrolling; `period` is the wave length, `height`
    // the strip's height, `crest` the colour of the wave tops. Pivot at the strip's middle.
    static ArtRef WaveStrip(float width, float period, float height, Color crest, Color foam);
    // The coast the pad stands on: grass, a tarmac apron, soil below, beaches into the sea.
    static ArtRef Land();
    // Fuel tanks, the control building with its radar, pipes to the pad; pivot on the apron.
    static ArtRef Facilities();

    // An arrow icon for the thruster buttons, pointing `degrees` counter-clockwise from up.
    // Interface art: one unit is one logical pixel, about 60 across.
    static ArtRef ArrowIcon(float degrees);
};

}  // namespace oy
