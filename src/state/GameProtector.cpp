/*
 * When the repair was needed, station and dock progress are read back from the store, so the
 * class-wide values match it.
 */
#include "state/GameProtector.hpp"

#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {

void GameProtector::OnStart() {
    if (!AnimationController::RepairInterruptedFuelPod()) return;
    AnimationController::spacestationanime = PlayerPrefsManager::GetStationBuildAnime();
    AnimationController::podbuildanime = PlayerPrefsManager::GetPodBuildAnime();
}

}  // namespace oy
