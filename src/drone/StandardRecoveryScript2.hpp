#pragma once
// Recovery helicopter 2, based on the recovery ship out at sea: it fetches a drone landed on
// recovery zone 2 (`recovery2`, `hover2`, `hooked2`, hook point `helix2`, `heliy2`). It turns
// back kTurnPastTarget right of its target and carries the drone west to x kHomeX, climbing while
// right of it, then lowers it until the helicopter's y is kHomeY or below. See
// StandardRecoveryHelicopter for the flight.

#include "drone/StandardRecoveryHelicopter.hpp"

namespace oy {

class StandardRecoveryScript2 : public StandardRecoveryHelicopter {
  public:
    // The helicopter, its spinning rotor, its sound and its hook (scene-supplied).
    ObjectHandle helicopter2;
    ObjectHandle heliroter2;
    ObjectHandle heliaudio2;
    ObjectHandle hook;
    ObjectHandle shipcollider;  // the base's collider, off during a recovery
    Vec3 helilocalscale;        // recorded at scene start

    static constexpr float kTurnPastTarget = 5;
    static constexpr float kHomeX = 2127;
    static constexpr float kHomeY = 0;

    StandardRecoveryScript2();
    void OnStart() override;

  protected:
    Parts Bound() override;
};

}  // namespace oy
