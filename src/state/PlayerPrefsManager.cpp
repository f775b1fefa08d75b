/*
 * Moves the game's persistent values in and out of the shared settings store, one key per value.
 * Integer values go through PutInt and TakeInt, while the float options and the drone state string
 * call the store directly. Nothing is cached here: each getter asks the store again, and a setter
 * leaves the class-wide copies elsewhere as they are, so code that changes a value must keep both
 * in step. The float setters refuse out-of-range values with a log line; the others store what
 * they are given.
 */
#include "state/PlayerPrefsManager.hpp"

#include "platform/DebugLog.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/render/RenderContext.hpp"

namespace oy {

namespace {

SettingsStore& Store() {
    return SettingsStore::Shared();
}

void PutInt(std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
}
std::int32_t TakeInt(std::string_view key) {
    return Store().GetInt(key);
}

}  // namespace

void PlayerPrefsManager::SetMasterVolume(float volume) {
    // Both ends are allowed. A NaN fails both comparisons and so is refused too, leaving the
    // stored volume alone.
    if (volume >= 0.0f && volume <= 1.0f) {
        Store().SetFloat(kMasterVolume, volume);
    } else {
        DebugLog::Write("Master volume out of scope");
    }
}
float PlayerPrefsManager::GetMasterVolume() {
    return Store().GetFloat(kMasterVolume);
}
bool PlayerPrefsManager::HasMasterVolume() {
    return Store().HasKey(kMasterVolume);
}

void PlayerPrefsManager::SetDifficulty(float difficulty) {
    // Difficulty is a float, so fractions such as 1.5 pass; 3.1 is refused and the earlier value
    // remains.
    if (difficulty >= 0.0f && difficulty <= 3.0f) {
        Store().SetFloat(kDifficulty, difficulty);
    } else {
        DebugLog::Write("Difficulty out of range");
    }
}
float PlayerPrefsManager::GetDifficulty() {
    return Store().GetFloat(kDifficulty);
}

void PlayerPrefsManager::SetMasterScore(std::int32_t score) {
    PutInt(kMasterScore, score);
}
std::int32_t PlayerPrefsManager::GetMasterScore() {
    return TakeInt(kMasterScore);
}

void PlayerPrefsManager::SetInterfaceScale(float scale) {
    // The bounds are RenderContext's own constants, and the smallest is above 0. This setter
    // therefore never stores 0, which lets GetInterfaceScale use 0 for "none chosen".
    if (scale >= RenderContext::kMinInterfaceScale && scale <= RenderContext::kMaxInterfaceScale) {
        Store().SetFloat(kInterfaceScale, scale);
    } else {
        // The text spells the bounds out, so it has to be edited by hand when RenderContext's
        // constants change.
        DebugLog::Write("Interface scale out of range (0.8 to 1); the stored one stays");
    }
}
float PlayerPrefsManager::GetInterfaceScale() {
    return Store().GetFloat(kInterfaceScale);
}

void PlayerPrefsManager::SetStationBuild(std::int32_t value) {
    PutInt(kStationBuild, value);
}
std::int32_t PlayerPrefsManager::GetStationBuild() {
    return TakeInt(kStationBuild);
}
void PlayerPrefsManager::SetFuelPodFuel(std::int32_t value) {
    PutInt(kFuelPodFuel, value);
}
std::int32_t PlayerPrefsManager::GetFuelPodFuel() {
    return TakeInt(kFuelPodFuel);
}
void PlayerPrefsManager::SetCompA(std::int32_t value) {
    PutInt(kCompA, value);
}
std::int32_t PlayerPrefsManager::GetCompA() {
    return TakeInt(kCompA);
}
void PlayerPrefsManager::SetCompB(std::int32_t value) {
    PutInt(kCompB, value);
}
std::int32_t PlayerPrefsManager::GetCompB() {
    return TakeInt(kCompB);
}
void PlayerPrefsManager::SetCompC(std::int32_t value) {
    PutInt(kCompC, value);
}
std::int32_t PlayerPrefsManager::GetCompC() {
    return TakeInt(kCompC);
}

void PlayerPrefsManager::SetAnimationController(std::int32_t value) {
    // Writes the store only; AnimationController::animator keeps its value until it is assigned or
    // LoadProgress reads the key back.
    PutInt(kAnimationController, value);
}
std::int32_t PlayerPrefsManager::GetAnimationController() {
    return TakeInt(kAnimationController);
}
void PlayerPrefsManager::SetStationBuildAnime(std::int32_t value) {
    PutInt(kStationBuildAnime, value);
}
std::int32_t PlayerPrefsManager::GetStationBuildAnime() {
    return TakeInt(kStationBuildAnime);
}
void PlayerPrefsManager::SetPodBuildAnime(std::int32_t value) {
    PutInt(kPodBuildAnime, value);
}
std::int32_t PlayerPrefsManager::GetPodBuildAnime() {
    return TakeInt(kPodBuildAnime);
}
void PlayerPrefsManager::SetMoonLanderBuildAnime(std::int32_t value) {
    PutInt(kMoonLanderBuildAnime, value);
}
std::int32_t PlayerPrefsManager::GetMoonLanderBuildAnime() {
    return TakeInt(kMoonLanderBuildAnime);
}
void PlayerPrefsManager::SetDrone1BuildState(std::int32_t value) {
    // The name leaves the station out, but the key is the station one. The lander step of the same
    // drone has its own setter and key, so neither overwrites the other.
    PutInt(kDrone1Station, value);
}
std::int32_t PlayerPrefsManager::GetDrone1BuildStat() {
    return TakeInt(kDrone1Station);
}
void PlayerPrefsManager::SetDrone2BuildState(std::int32_t value) {
    PutInt(kDrone2Station, value);
}
std::int32_t PlayerPrefsManager::GetDrone2BuildStat() {
    return TakeInt(kDrone2Station);
}
void PlayerPrefsManager::SetDrone1BuildStateLander(std::int32_t value) {
    PutInt(kDrone1Lander, value);
}
std::int32_t PlayerPrefsManager::GetDrone1BuildStatLander() {
    return TakeInt(kDrone1Lander);
}
void PlayerPrefsManager::SetDrone2BuildStateLander(std::int32_t value) {
    PutInt(kDrone2Lander, value);
}
std::int32_t PlayerPrefsManager::GetDrone2BuildStatLander() {
    return TakeInt(kDrone2Lander);
}

void PlayerPrefsManager::SetSatDiff(std::int32_t value) {
    PutInt(kSatDiff, value);
}
std::int32_t PlayerPrefsManager::GetSatDiff() {
    return TakeInt(kSatDiff);
}
void PlayerPrefsManager::SetLives(std::int32_t value) {
    PutInt(kLives, value);
}
std::int32_t PlayerPrefsManager::GetLives() {
    return TakeInt(kLives);
}
void PlayerPrefsManager::SetMissionOne(std::int32_t value) {
    // ProgressEraser passes its game-complete marker here, so after a full reset this key can hold
    // 1 while the other progress is zero.
    PutInt(kMissionOne, value);
}
std::int32_t PlayerPrefsManager::GetMissionOne() {
    return TakeInt(kMissionOne);
}
void PlayerPrefsManager::SetTelescope1(std::int32_t value) {
    PutInt(kTelescope1, value);
}
std::int32_t PlayerPrefsManager::GetTelescope1() {
    return TakeInt(kTelescope1);
}
void PlayerPrefsManager::SetTelescope2(std::int32_t value) {
    PutInt(kTelescope2, value);
}
std::int32_t PlayerPrefsManager::GetTelescope2() {
    return TakeInt(kTelescope2);
}
void PlayerPrefsManager::SetMinistation(std::int32_t value) {
    PutInt(kMinistation, value);
}
std::int32_t PlayerPrefsManager::GetMinistation() {
    return TakeInt(kMinistation);
}

void PlayerPrefsManager::SetStationStores(std::int32_t value) {
    PutInt(kStationStores, value);
}
std::int32_t PlayerPrefsManager::GetStationStores() {
    return TakeInt(kStationStores);
}
void PlayerPrefsManager::SetDroneStores(std::int32_t value) {
    PutInt(kDroneStores, value);
}
void PlayerPrefsManager::SetDroneState(std::string_view state) {
    // The length is not checked here. DroneStateString::SetBay passes a string it has already
    // found to be six characters long, and ProgressEraser passes six zeros.
    Store().SetString(kDroneState, state);
}
std::string PlayerPrefsManager::GetDroneState() {
    // Empty on a first start, a length that SetBay refuses until the blackboard's load has
    // repaired its copy.
    return Store().GetString(kDroneState);
}

}  // namespace oy
