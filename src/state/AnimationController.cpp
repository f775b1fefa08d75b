#include "state/AnimationController.hpp"

#include "platform/StateDump.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void AnimationController::OnCreate() {
    LoadProgress();
    payloaddropanimeint = 0;
    interruptedanimations = 0;
    payloadinpositionint = 0;
    payloadinposition = false;
}

void AnimationController::OnStart() {
    animationspeed = 0.3f;
    animationrotation = 1.0f;
}

void AnimationController::LoadProgress() {
    animator = PlayerPrefsManager::GetAnimationController();
    podbuildanime = PlayerPrefsManager::GetPodBuildAnime();
    spacestationanime = PlayerPrefsManager::GetStationBuildAnime();
    moonlanderanime = PlayerPrefsManager::GetMoonLanderBuildAnime();
    drone1buildstatestation = PlayerPrefsManager::GetDrone1BuildStat();
    drone2buildstatestation = PlayerPrefsManager::GetDrone2BuildStat();
    drone1buildstatelander = PlayerPrefsManager::GetDrone1BuildStatLander();
    drone2buildstatelander = PlayerPrefsManager::GetDrone2BuildStatLander();
}

bool AnimationController::RepairInterruptedFuelPod() {
    if (StaticsnVariables::buildstation != 4 || podbuildanime == 8) return false;
    animator = 4;
    PlayerPrefsManager::SetAnimationController(4);
    PlayerPrefsManager::SetStationBuildAnime(1);
    PlayerPrefsManager::SetPodBuildAnime(8);
    return true;
}

void AnimationController::RegisterStateDump() {
    StateDump::Register("AnimationController", [](StateWriter& w) {
        w.Int("animator", animator);
        w.Float("animationspeed", animationspeed);
        w.Float("animationrotation", animationrotation);
        w.Int("spacestationanime", spacestationanime);
        w.Int("podbuildanime", podbuildanime);
        w.Int("moonlanderanime", moonlanderanime);
        w.Int("drone1buildstatestation", drone1buildstatestation);
        w.Int("drone2buildstatestation", drone2buildstatestation);
        w.Int("drone1buildstatelander", drone1buildstatelander);
        w.Int("drone2buildstatelander", drone2buildstatelander);
        w.Int("payloaddropanimeint", payloaddropanimeint);
        w.Int("interruptedanimations", interruptedanimations);
        w.Bool("payloadinposition", payloadinposition);
        w.Int("payloadinpositionint", payloadinpositionint);
    });
}

}  // namespace oy
