/*
 * Overwrites the stored progress key by key, then reloads the class-wide copies from it. The
 * options and the master score are not touched. A new progress key needs a line here, or its value
 * outlives the reset.
 */
#include "state/ProgressEraser.hpp"

#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void ProgressEraser::EraseAll(std::int32_t missionOne) {
    using P = PlayerPrefsManager;
    P::SetMissionOne(missionOne);
    P::SetStationBuild(0);
    P::SetStationBuildAnime(0);
    P::SetPodBuildAnime(0);
    P::SetMoonLanderBuildAnime(0);
    P::SetDrone1BuildState(0);
    P::SetDrone2BuildState(0);
    P::SetDrone1BuildStateLander(0);
    P::SetDrone2BuildStateLander(0);
    P::SetSatDiff(0);
    P::SetTelescope1(0);
    P::SetTelescope2(0);
    P::SetMinistation(0);
    P::SetFuelPodFuel(0);
    P::SetCompA(0);
    P::SetCompB(0);
    P::SetCompC(0);
    P::SetStationStores(0);
    P::SetDroneStores(0);
    P::SetLives(0);
    P::SetAnimationController(0);
    // Six zeros, one per bay: SetBay refuses a string of any other length.
    P::SetDroneState("000000");

    // The class-wide copies follow the erased store.
    StaticsnVariables::LoadStoredProgress();
    AnimationController::LoadProgress();
}

}  // namespace oy
