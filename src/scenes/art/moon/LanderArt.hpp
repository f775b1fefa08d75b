#pragma once
// The lander's own pictures, beside the pieces it shares with the moon vehicle (MoonVehicleArt's
// cabin, dish, solar wings, thruster quads, engine bell, legs and feet, stamped into one picture
// by the lander's template as they sit in the vehicle's cradle). Its docking probe: a steel
// collar on the cabin's roof with a lit ring, the part that docks with a moon vehicle's docking
// box. Units are world units with y up, pivot at the picture's centre.

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class LanderArt {
  public:
    static constexpr Vec2 kProbeSize{1.0f, 0.45f};
    static ArtRef Probe();
};

}  // namespace oy
