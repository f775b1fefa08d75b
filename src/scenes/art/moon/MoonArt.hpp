#pragma once
// The moon, drawn from procedural shapes. The moon hangs over the play area: its rock lies above
// its surface line (art y = 0) and the surface faces down, towards the Earth, so the moon
// vehicle climbs to it and comes down on it with the view turned half a turn. The surface is
// laid out from segments of kSegmentWidth that meet seamlessly (every segment's surface line
// passes through y = 0 at both ends), in kVariants looks; each carries small relief and craters
// cut into the surface line with raised rims, and pocked rock behind it. Ridges stand out of
// the surface behind the vehicles for the larger relief; the deep rock above is one plain fill.
//
// Units are world units, y up (into the moon), x along the surface; a segment's pivot is the
// left end of its surface line. Dust is grey moon regolith, thrown out of the surface.

#include "platform/render/Art.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace oy {

class MoonArt {
  public:
    static constexpr float kSegmentWidth = 32;
    static constexpr int kVariants = 4;
    // How far into the moon a segment's rock reaches, and how far the relief and the craters
    // stray from the surface line (the landed vehicle's feet stand within this of its pads).
    static constexpr float kRockDepth = 12;
    static constexpr float kReliefHeight = 0.3f;
    static constexpr float kCraterDepth = 0.45f;
    // The ridges' tallest point out of the surface.
    static constexpr float kRidgeHeight = 5;

    // One surface segment of look `variant` (0 to kVariants - 1), from x = 0 to kSegmentWidth.
    static ArtRef Surface(int variant);
    // The ridges standing out of the surface (y below 0) behind a segment of look `variant`.
    static ArtRef Ridges(int variant);
    // The deep rock: a plain fill `width` wide from kRockDepth (less an overlap) to `depth`,
    // centred on x = 0.
    static ArtRef DeepRock(float width, float depth);
    // Moon dust thrown out of the surface (down, away from the moon), settling back.
    static ParticleSettings Dust();
};

}  // namespace oy
