/*
 * Copies the game's class-wide progress values into the preference store, group by group; nothing
 * is cached here, so each call stores what the values are at that moment.
 */
#include "drone/RecoveryProgress.hpp"

#include "junk/StandardSatelliteControl.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using A = AnimationController;
using S = StaticsnVariables;

void RecoveryProgress::SaveStores() {
    PlayerPrefsManager::SetStationBuild(S::buildstation);
    PlayerPrefsManager::SetFuelPodFuel(S::fuelpodfuel);
    PlayerPrefsManager::SetCompA(S::compA);
    PlayerPrefsManager::SetCompB(S::compB);
    PlayerPrefsManager::SetCompC(S::compC);
    PlayerPrefsManager::SetLives(S::lives);
}

void RecoveryProgress::SaveBuildDroneSteps() {
    PlayerPrefsManager::SetDrone1BuildState(A::drone1buildstatestation);
    PlayerPrefsManager::SetDrone2BuildState(A::drone2buildstatestation);
    PlayerPrefsManager::SetDrone1BuildStateLander(A::drone1buildstatelander);
    PlayerPrefsManager::SetDrone2BuildStateLander(A::drone2buildstatelander);
}

void RecoveryProgress::SaveSelector() {
    PlayerPrefsManager::SetAnimationController(A::animator);
}

// The result of RepairInterruptedFuelPod decides, so that call must come first, and it has an
// effect of its own; a true result keeps SaveSelector from running in the same call.
void RecoveryProgress::SaveSelectorRepaired() {
    // The repair stores its own three values; otherwise the selector is stored as it stands.
    if (!A::RepairInterruptedFuelPod()) SaveSelector();
}

void RecoveryProgress::SaveSatDiff() {
    PlayerPrefsManager::SetSatDiff(StandardSatelliteControl::satdiff);
}

}  // namespace oy
