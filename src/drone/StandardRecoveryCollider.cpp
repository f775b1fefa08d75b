/*
 * Configures the shared landing zone through constructor values alone, both touch-down costs being
 * 1.
 */
#include "drone/StandardRecoveryCollider.hpp"

#include "state/StaticsnVariables.hpp"

namespace oy {

StandardRecoveryCollider::StandardRecoveryCollider()
    : StandardRecoveryZone({1, 1, &StaticsnVariables::recovery, SatDiffSaved::BeforeSelector}) {}

}  // namespace oy
