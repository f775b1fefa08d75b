/*
 * Keeps the progress of the build animations in class-wide values, loaded from PlayerPrefsManager
 * whenever a controller is created and listed in a table for the state dump.
 * RepairInterruptedFuelPod can also write progress back to the store.
 */
#include "state/AnimationController.hpp"

#include "platform/ClassValues.hpp"
#include "platform/StateDump.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void AnimationController::OnCreate() {
    LoadProgress();
    // LoadProgress does not cover these four. Being class-wide, they would otherwise carry over
    // from an earlier controller.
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

// Acts only when buildstation is 4 and podbuildanime is not yet 8, and returns whether it did.
// With 4 and 5, for example, it stores 8 for the pod and returns true. Only animator is assigned
// directly here; LoadProgress brings stored values into the other fields.
bool AnimationController::RepairInterruptedFuelPod() {
    if (StaticsnVariables::buildstation != 4 || podbuildanime == 8) return false;
    animator = 4;
    PlayerPrefsManager::SetAnimationController(4);
    PlayerPrefsManager::SetStationBuildAnime(1);
    PlayerPrefsManager::SetPodBuildAnime(8);
    return true;
}

// The table holds addresses, so a dump shows the values as they are when it is written.
const ClassValues AnimationController::classValues{
    "AnimationController",
    {
        {"animator", &animator},
        {"animationspeed", &animationspeed},
        {"animationrotation", &animationrotation},
        {"spacestationanime", &spacestationanime},
        {"podbuildanime", &podbuildanime},
        {"moonlanderanime", &moonlanderanime},
        {"drone1buildstatestation", &drone1buildstatestation},
        {"drone2buildstatestation", &drone2buildstatestation},
        {"drone1buildstatelander", &drone1buildstatelander},
        {"drone2buildstatelander", &drone2buildstatelander},
        {"payloaddropanimeint", &payloaddropanimeint},
        {"interruptedanimations", &interruptedanimations},
        {"payloadinposition", &payloadinposition},
        {"payloadinpositionint", &payloadinpositionint},
    }};

void AnimationController::RegisterStateDump() {
    // The callback captures no controller, so it needs no live instance.
    StateDump::Register("AnimationController", [](StateWriter& out) { classValues.Write(out); });
}

}  // namespace oy
