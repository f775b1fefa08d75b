#pragma once
// The coast the launch site stands on, drawn from procedural shapes: the tarmac apron on its
// land with the sea wall and beaches, the buildings beside the pad, and hazy hills on the
// horizon.
//
// Units are world units with y up. The land and the hills are drawn in place (their pivots stand
// at the world's origin); the buildings' pivot stands on the apron.

#include "platform/render/Art.hpp"
#include "scenes/art/launchsite/LaunchSiteArt.hpp"

namespace oy {

class CoastArt {
  public:
    // The top of the tarmac apron, level with the pad's deck.
    static constexpr float kApronY = LaunchSiteArt::kDeckY;

    // Hazy hills on the horizon, left and right of the coast.
    static ArtRef FarHills();
    // The land: a tarmac apron on grass, soil below, a sea wall of boulders along the near sea
    // and beaches at both ends. `eastExtension` lengthens the coast and its apron to the east by
    // that much (the game's transporter parks far to the right of the pad).
    static ArtRef Land(float eastExtension = 0);
    // Fuel tanks, the control building with its radar, lamp posts, a hangar and the pipes to
    // the pad; pivot on the apron.
    static ArtRef Facilities();
};

}  // namespace oy
