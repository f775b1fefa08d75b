/*
 * Configures the shared landing zone through constructor values alone: soft cost 0, firm cost 1.
 */
#include "drone/StandardRecoverCollider2.hpp"

#include "state/StaticsnVariables.hpp"

namespace oy {

StandardRecoverCollider2::StandardRecoverCollider2()
    : StandardRecoveryZone(
          {0, 1, &StaticsnVariables::recovery2, SatDiffSaved::AfterBuildDroneSteps}) {}

}  // namespace oy
