/*
 * Sets up the shared recovery flight for zone 2, with its own state fields, limits and scene
 * objects, and records the helicopter's scale once the base class has started.
 */
#include "drone/StandardRecoveryScript2.hpp"

#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

// kHomeX fills three slots, so climbing, slowing down and being home all switch at x 2127.
StandardRecoveryScript2::StandardRecoveryScript2()
    : StandardRecoveryHelicopter({&S::recovery2, &S::hover2, &S::hooked2, &S::unhooked2, &S::helix2,
                                  &S::heliy2, false, kTurnPastTarget, kHomeX, kHomeX, kHomeX,
                                  kHomeY}) {}

void StandardRecoveryScript2::OnStart() {
    StandardRecoveryHelicopter::OnStart();
    if (const SceneObject* heli = helicopter2.Get()) helilocalscale = heli->transform.LocalScale();
}

StandardRecoveryHelicopter::Parts StandardRecoveryScript2::Bound() {
    return {&helicopter2, &heliroter2, &heliaudio2, &hook, &shipcollider};
}

}  // namespace oy
