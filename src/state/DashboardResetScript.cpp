#include "state/DashboardResetScript.hpp"

#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void DashboardResetScript::RestartMission() {
    CancelScheduled();
    ReloadScene();
}

void DashboardResetScript::ReturnToTraining() {
    CancelScheduled();
    LoadScene("Training");
}

void DashboardResetScript::ReturntoMainMenu() {
    CancelScheduled();
    LoadScene("Main");
}

void DashboardResetScript::GameCompleteReturntoMainMenu() {
    using S = StaticsnVariables;
    using A = AnimationController;
    S::buildstation = 0;

    PlayerPrefsManager::SetStationBuild(0);
    PlayerPrefsManager::SetStationBuildAnime(0);
    PlayerPrefsManager::SetPodBuildAnime(0);
    PlayerPrefsManager::SetMoonLanderBuildAnime(0);
    PlayerPrefsManager::SetDrone1BuildState(0);
    PlayerPrefsManager::SetDrone2BuildState(0);
    PlayerPrefsManager::SetDrone1BuildStateLander(0);
    PlayerPrefsManager::SetDrone2BuildStateLander(0);
    PlayerPrefsManager::SetSatDiff(0);
    PlayerPrefsManager::SetFuelPodFuel(0);
    PlayerPrefsManager::SetCompA(0);
    PlayerPrefsManager::SetCompB(0);
    PlayerPrefsManager::SetCompC(0);
    PlayerPrefsManager::SetStationStores(0);
    PlayerPrefsManager::SetDroneStores(0);
    PlayerPrefsManager::SetLives(0);
    PlayerPrefsManager::SetTelescope1(0);
    PlayerPrefsManager::SetTelescope2(0);
    PlayerPrefsManager::SetMinistation(0);
    PlayerPrefsManager::SetMissionOne(1);
    PlayerPrefsManager::SetAnimationController(0);
    PlayerPrefsManager::SetDroneState("000000");

    S::stated1 = S::stated2 = S::stated3 = S::stated4 = S::stated5 = S::stated6 = 0;
    A::animator = 0;
    A::podbuildanime = 0;
    A::spacestationanime = 0;
    A::moonlanderanime = 0;
    A::drone1buildstatestation = 0;
    A::drone2buildstatestation = 0;
    A::drone1buildstatelander = 0;
    A::drone2buildstatelander = 0;
    S::lives = 0;
    S::stores = 0;

    CancelScheduled();
    LoadScene("Main");
}

}  // namespace oy
