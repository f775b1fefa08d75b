#pragma once
// The lander's flight model (MoonCraftMovement). The lander is flown while no moon vehicle is
// (`landerdocked` clear): from its launch off the landed vehicle until it docks with one. On
// creation it names itself "StandardLander" and leaves the tanks and the condition as the
// vehicle left them. It turns at 75 degrees a second at full condition, the moon pulls it
// whatever the crane does, a restoration (`fixvehicle`) drifts it at (1, 0), and only a reset
// removes it.

#include "moon/MoonCraftMovement.hpp"

namespace oy {

class StandardLanderMovement : public MoonCraftMovement {
  public:
    static constexpr float kFullTurnRate = 75.0f;

    StandardLanderMovement();

    void OnCreate() override;
};

}  // namespace oy
