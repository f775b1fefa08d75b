#include "scenes/GameStartup.hpp"

#include "menus/MasterVolume.hpp"
#include "state/AnimationController.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void PrepareGame() {
    StaticsnVariables::RegisterStateDump();
    AnimationController::RegisterStateDump();
    StaticsnVariables::LoadStoredProgress();
    AnimationController::LoadProgress();
    MasterVolume::ApplyStored();
}

}  // namespace oy
