#pragma once
// Recovery helicopter 1, based on the hangar by the launch pad: it fetches a drone landed on
// recovery zone 1 (`recovery`, `hover`, `hooked`, hook point `helix`, `heliy`). It turns back at
// local x kTurnX and is home at x <= kHomeX and y <= kHomeY; carrying, it climbs right of
// kClimbRightOf and slows down left of kSlowFrom. See StandardRecoveryHelicopter for the flight.

#include "drone/StandardRecoveryHelicopter.hpp"

namespace oy {

class StandardRecoveryScript : public StandardRecoveryHelicopter {
  public:
    // The helicopter, its spinning rotor, its sound and its hook (scene-supplied).
    ObjectHandle helicopter;
    ObjectHandle heliroter;
    ObjectHandle heliaudio;
    ObjectHandle hook;
    ObjectHandle hangarcollider;  // the base's collider, off during a recovery

    static constexpr float kTurnX = 60;
    static constexpr float kClimbRightOf = 100;
    static constexpr float kSlowFrom = 70;
    static constexpr float kHomeX = 30.5f;
    static constexpr float kHomeY = 8;

    StandardRecoveryScript();

  protected:
    Parts Bound() override;
};

}  // namespace oy
