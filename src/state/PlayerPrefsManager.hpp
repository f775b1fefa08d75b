#pragma once
// The progress store: the one gateway between the game and the platform's settings store. Every
// persisted value has a static setter and getter here, under a fixed key; nothing else in the game
// touches the settings store. A key that was never written reads as 0, 0.0 or "" (a first start).
//
// Only the options are range-checked: the master volume (0 to 1), the difficulty (0 to 3) and the
// interface scale (0.8 to 1) are refused outside their range with a line on the debug log, and
// the stored value stays. Every other value is stored as given (the vehicle count goes negative,
// the drone state string is repaired by the blackboard when it loads it).

#include <cstdint>
#include <string>
#include <string_view>

namespace oy {

class PlayerPrefsManager {
  public:
    PlayerPrefsManager() = delete;

    // Options.
    static void SetMasterVolume(float volume);
    static float GetMasterVolume();
    // True once a master volume was ever stored (tells a first start from a stored 0).
    static bool HasMasterVolume();
    static void SetDifficulty(float difficulty);
    static float GetDifficulty();
    static void SetMasterScore(std::int32_t score);
    static std::int32_t GetMasterScore();
    // The interface scale the player chose (RenderContext's range, refused outside it like the
    // other options); 0 while none was chosen.
    static void SetInterfaceScale(float scale);
    static float GetInterfaceScale();

    // Build stage and material stores.
    static void SetStationBuild(std::int32_t value);
    static std::int32_t GetStationBuild();
    static void SetFuelPodFuel(std::int32_t value);
    static std::int32_t GetFuelPodFuel();
    static void SetCompA(std::int32_t value);
    static std::int32_t GetCompA();
    static void SetCompB(std::int32_t value);
    static std::int32_t GetCompB();
    static void SetCompC(std::int32_t value);
    static std::int32_t GetCompC();

    // Build-animation progress.
    static void SetAnimationController(std::int32_t value);
    static std::int32_t GetAnimationController();
    static void SetStationBuildAnime(std::int32_t value);
    static std::int32_t GetStationBuildAnime();
    static void SetPodBuildAnime(std::int32_t value);
    static std::int32_t GetPodBuildAnime();
    static void SetMoonLanderBuildAnime(std::int32_t value);
    static std::int32_t GetMoonLanderBuildAnime();
    static void SetDrone1BuildState(std::int32_t value);
    static std::int32_t GetDrone1BuildStat();
    static void SetDrone2BuildState(std::int32_t value);
    static std::int32_t GetDrone2BuildStat();
    static void SetDrone1BuildStateLander(std::int32_t value);
    static std::int32_t GetDrone1BuildStatLander();
    static void SetDrone2BuildStateLander(std::int32_t value);
    static std::int32_t GetDrone2BuildStatLander();

    // Junk field, vehicles and mission.
    static void SetSatDiff(std::int32_t value);
    static std::int32_t GetSatDiff();
    static void SetLives(std::int32_t value);
    static std::int32_t GetLives();
    static void SetMissionOne(std::int32_t value);
    static std::int32_t GetMissionOne();
    static void SetTelescope1(std::int32_t value);
    static std::int32_t GetTelescope1();
    static void SetTelescope2(std::int32_t value);
    static std::int32_t GetTelescope2();
    static void SetMinistation(std::int32_t value);
    static std::int32_t GetMinistation();

    // Station stores and drone bays.
    static void SetStationStores(std::int32_t value);
    static std::int32_t GetStationStores();
    // Written by the full resets; nothing reads it back.
    static void SetDroneStores(std::int32_t value);
    static void SetDroneState(std::string_view state);
    static std::string GetDroneState();

    // The key texts, part of the stored data.
    static constexpr std::string_view kMasterVolume = "master_volume";
    static constexpr std::string_view kDifficulty = "Difficulty";
    static constexpr std::string_view kMasterScore = "Master_Score";
    static constexpr std::string_view kStationBuild = "Master_Station_Build";
    static constexpr std::string_view kFuelPodFuel = "Master_FuelPodfuel_Int";
    static constexpr std::string_view kCompA = "Master_CompA_Int";
    static constexpr std::string_view kCompB = "Master_CompB_Int";
    static constexpr std::string_view kCompC = "Master_CompC_Int";
    static constexpr std::string_view kAnimationController = "Master_ANIMATOR_CONTROLLER_Int";
    static constexpr std::string_view kStationBuildAnime = "Master_STATIONBUILD_Int";
    static constexpr std::string_view kPodBuildAnime = "Master_PODBUILD_Int";
    static constexpr std::string_view kMoonLanderBuildAnime = "Master_Moonlander_Int";
    static constexpr std::string_view kDrone1Station = "Master_DRONE1_Station_Int";
    static constexpr std::string_view kDrone2Station = "Master_DRONE2_Station_Int";
    static constexpr std::string_view kDrone1Lander = "Master_DRONE1_Lander_Int";
    static constexpr std::string_view kDrone2Lander = "Master_DRONE2_Lander_Int";
    static constexpr std::string_view kSatDiff = "Master_SATDIFF_Int";
    static constexpr std::string_view kLives = "Master_LIVES_Int";
    static constexpr std::string_view kMissionOne = "Master_MISSION1_Int";
    static constexpr std::string_view kTelescope1 = "Master_Telescope1_Int";
    static constexpr std::string_view kTelescope2 = "Master_Telescope2_Int";
    static constexpr std::string_view kMinistation = "Master_MiniStation_Int";
    static constexpr std::string_view kStationStores = "Master_STORES_Int";
    static constexpr std::string_view kDroneStores = "Master_STORESDRONE_Int";
    static constexpr std::string_view kDroneState = "Master_SRONESTATE_Int";
    // This port's own key, beside the original game's ones.
    static constexpr std::string_view kInterfaceScale = "OrbitalYard_InterfaceScale_Float";
};

}  // namespace oy
