/*
 * Runs the one-time start-up calls in a fixed sequence: first the state dump sections, then the
 * stored progress, which two classes load separately, and last the stored volume and interface
 * scale.
 */
#include "scenes/GameStartup.hpp"

#include "dashboard/DashboardIndicators.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "menus/InterfaceScale.hpp"
#include "menus/MasterVolume.hpp"
#include "state/AnimationController.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void PrepareGame() {
    StaticsnVariables::RegisterStateDump();
    DashboardIndicators::RegisterStateDump();
    AnimationController::RegisterStateDump();
    StandardSatelliteControl::RegisterStateDump();
    StaticsnVariables::LoadStoredProgress();
    AnimationController::LoadProgress();
    MasterVolume::ApplyStored();
    InterfaceScale::ApplyStored();
}

}  // namespace oy
