#pragma once
// The scenery of the Showcase scene, drawn from procedural shapes: the sky, the sun, clouds,
// far hills, the sea and its wave strips, the coastal land and the buildings beside the pad,
// and the arrow icon of its thruster buttons. The vehicles and the pad machinery are in
// ShowcaseVehicleArt.
//
// Units are world units with y up; each art's (0, 0) is its sprite's pivot, noted per art. The
// sky, hills, seas and land are drawn in place: their pivots stand at the world's origin.

#include "platform/render/Art.hpp"

namespace oy {

class ShowcaseArt {
  public:
    // Heights of the scenery: the horizon, the top of the tarmac apron (level with the pad's
    // deck), the edge of the sea in front of the land, and the bottom of the seas.
    static constexpr float kHorizonY = -0.4f;
    static constexpr float kApronY = -1.35f;
    static constexpr float kNearSeaY = -2.5f;
    static constexpr float kSeaBottomY = -14.0f;

    // A tall gradient from deep blue high up to pale blue at the horizon (y = 0), wide enough
    // for a 20:9 screen.
    static ArtRef Sky();
    // A warm sun disc in a soft halo; pivot at its centre.
    static ArtRef Sun();
    // A puffy cloud about 4.5 units wide, flat underneath; pivot at its centre.
    static ArtRef Cloud();
    // Hazy hills on the horizon, left and right of the coast.
    static ArtRef FarHills();
    // The sea from the horizon down past the bottom of the screen, behind the land; and the
    // part in front of the land, from kNearSeaY down, coloured to match it exactly.
    static ArtRef Sea();
    static ArtRef NearSea();
    static Color SeaColor(float y);
    // A seamless strip of waves for tiling and scrolling; `period` is the wave length (a whole
    // number of them in `width`), `height` the strip's height, `crest` the colour of the wave
    // tops and `body` that of the sea they fade into. Pivot at the strip's middle.
    static ArtRef WaveStrip(float width, float period, float height, Color crest, Color body,
                            Color foam);
    // The coast the pad stands on: a tarmac apron on grass, soil below, a sea wall of boulders
    // along the near sea and beaches at both ends.
    // `eastExtension` lengthens the coast and its apron to the east by that much (the game's
    // transporter parks far to the right of the pad).
    static ArtRef Land(float eastExtension = 0);
    // Fuel tanks, the control building with its radar, lamp posts, a hangar and the pipes to
    // the pad; pivot on the apron.
    static ArtRef Facilities();

    // An arrow icon for the thruster buttons, pointing `degrees` counter-clockwise from up.
    // Interface art: one unit is one logical pixel, about 60 across.
    static ArtRef ArrowIcon(float degrees);
};

}  // namespace oy
