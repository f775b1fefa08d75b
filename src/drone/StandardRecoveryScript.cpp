/*
 * Sets up the shared recovery flight for zone 1: the constructor hands the base class pointers to
 * that zone's shared-state fields and its limits, and Bound supplies the scene objects.
 */
#include "drone/StandardRecoveryScript.hpp"

#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

StandardRecoveryScript::StandardRecoveryScript()
    : StandardRecoveryHelicopter({&S::recovery, &S::hover, &S::hooked, &S::unhooked, &S::helix,
                                  &S::heliy, true, kTurnX, kClimbRightOf, kSlowFrom, kHomeX,
                                  kHomeY}) {}

StandardRecoveryHelicopter::Parts StandardRecoveryScript::Bound() {
    return {&helicopter, &heliroter, &heliaudio, &hook, &hangarcollider};
}

}  // namespace oy
