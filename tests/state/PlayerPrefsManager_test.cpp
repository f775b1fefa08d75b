/*
 * Checks PlayerPrefsManager against a private SettingsStore installed as the shared one, so values
 * can be written through a setter and read back both through the getter and under the raw key. A
 * table pairs the integer keys with their accessors and drives the tests for defaults and for key
 * mix-ups. The two float options have range tests of their own, where a refused value must leave
 * the old one and log a message.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/DebugLog.hpp"
#include "platform/SettingsStore.hpp"
#include "state/PlayerPrefsManager.hpp"

namespace oy {
namespace {

class PlayerPrefsManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SettingsStore::InstallShared(&store);
        DebugLog::Clear();
    }
    // Runs before the fixture's members are destroyed, so the shared pointer does not outlive the
    // store it points to.
    void TearDown() override { SettingsStore::InstallShared(nullptr); }

    SettingsStore store;
};

using P = PlayerPrefsManager;

// One integer setting: the raw key it must live under and the static functions that write and read
// it.
struct IntKey {
    const char* key;
    void (*set)(std::int32_t);
    std::int32_t (*get)();
};

// Built at the first call and shared by the tests. A new integer setting with a getter belongs
// here, and the default, key and count checks then cover it.
const std::vector<IntKey>& IntKeys() {
    static const std::vector<IntKey> keys = {
        {"Master_Score", P::SetMasterScore, P::GetMasterScore},
        {"Master_Station_Build", P::SetStationBuild, P::GetStationBuild},
        {"Master_FuelPodfuel_Int", P::SetFuelPodFuel, P::GetFuelPodFuel},
        {"Master_CompA_Int", P::SetCompA, P::GetCompA},
        {"Master_CompB_Int", P::SetCompB, P::GetCompB},
        {"Master_CompC_Int", P::SetCompC, P::GetCompC},
        {"Master_ANIMATOR_CONTROLLER_Int", P::SetAnimationController, P::GetAnimationController},
        {"Master_STATIONBUILD_Int", P::SetStationBuildAnime, P::GetStationBuildAnime},
        {"Master_PODBUILD_Int", P::SetPodBuildAnime, P::GetPodBuildAnime},
        {"Master_Moonlander_Int", P::SetMoonLanderBuildAnime, P::GetMoonLanderBuildAnime},
        {"Master_DRONE1_Station_Int", P::SetDrone1BuildState, P::GetDrone1BuildStat},
        {"Master_DRONE2_Station_Int", P::SetDrone2BuildState, P::GetDrone2BuildStat},
        {"Master_DRONE1_Lander_Int", P::SetDrone1BuildStateLander, P::GetDrone1BuildStatLander},
        {"Master_DRONE2_Lander_Int", P::SetDrone2BuildStateLander, P::GetDrone2BuildStatLander},
        {"Master_SATDIFF_Int", P::SetSatDiff, P::GetSatDiff},
        {"Master_LIVES_Int", P::SetLives, P::GetLives},
        {"Master_MISSION1_Int", P::SetMissionOne, P::GetMissionOne},
        {"Master_Telescope1_Int", P::SetTelescope1, P::GetTelescope1},
        {"Master_Telescope2_Int", P::SetTelescope2, P::GetTelescope2},
        {"Master_MiniStation_Int", P::SetMinistation, P::GetMinistation},
        {"Master_STORES_Int", P::SetStationStores, P::GetStationStores},
    };
    return keys;
}

TEST_F(PlayerPrefsManagerTest, AFreshStoreReadsZeroAndAnEmptyDroneState) {
    for (const IntKey& key : IntKeys()) EXPECT_EQ(key.get(), 0) << key.key;
    EXPECT_EQ(P::GetMasterVolume(), 0.0f);
    EXPECT_EQ(P::GetDifficulty(), 0.0f);
    EXPECT_EQ(P::GetDroneState(), "");
    // A volume of 0 is also what a missing key reads as, so presence has its own query.
    EXPECT_FALSE(P::HasMasterVolume());
}

TEST_F(PlayerPrefsManagerTest, EveryIntegerLivesUnderItsOwnKey) {
    // Distinct values per key, so a setter writing a neighbour's key shows up.
    std::int32_t value = 101;
    for (const IntKey& key : IntKeys()) key.set(value++);
    // Reading starts over at 101 only after every setter has run; checking right after each write
    // would miss a later setter overwriting an earlier key.
    value = 101;
    for (const IntKey& key : IntKeys()) {
        EXPECT_EQ(store.GetInt(key.key), value) << key.key;
        EXPECT_EQ(key.get(), value) << key.key;
        ++value;
    }
    // SetDroneStores has no getter in the table, so it is checked by its raw key alone.
    P::SetDroneStores(77);
    EXPECT_EQ(store.GetInt("Master_STORESDRONE_Int"), 77);
    // The 21 table keys and the drone stores make 22 entries; one more would mean that a setter
    // also wrote some other key.
    EXPECT_EQ(store.Values().size(), IntKeys().size() + 1);
}

TEST_F(PlayerPrefsManagerTest, ValuesAreStoredUncheckedExceptTheTwoOptions) {
    P::SetLives(-3);
    EXPECT_EQ(P::GetLives(), -3);
    P::SetDroneState("111000");
    EXPECT_EQ(store.GetString("Master_SRONESTATE_Int"), "111000");
    EXPECT_EQ(P::GetDroneState(), "111000");
    // Two characters instead of six are stored as they are, so code that reads the drone state
    // cannot count on its length.
    P::SetDroneState("12");
    EXPECT_EQ(P::GetDroneState(), "12");
    EXPECT_TRUE(DebugLog::Lines().empty());
}

// A value to set and whether it lies in the range that is stored; both ends of the range count as
// inside.
struct RangeCase {
    float value;
    bool stored;
};

TEST_F(PlayerPrefsManagerTest, MasterVolumeIsStoredOnlyFromZeroToOne) {
    const RangeCase cases[] = {
        {1.0f, true}, {0.0f, true}, {0.5f, true}, {1.01f, false}, {-0.01f, false}};
    for (const RangeCase& c : cases) {
        // Each case starts from 0.25, which no case sets, so a refused 1.01 reads back as 0.25 and
        // not as a value clamped to 1.
        store.SetFloat("master_volume", 0.25f);
        DebugLog::Clear();
        P::SetMasterVolume(c.value);
        EXPECT_EQ(P::GetMasterVolume(), c.stored ? c.value : 0.25f) << c.value;
        // The message must appear for a refused value and stay away for a stored one; the log is
        // cleared per case so an earlier refusal does not count.
        EXPECT_EQ(DebugLog::Contains("Master volume out of scope"), !c.stored) << c.value;
    }
}

TEST_F(PlayerPrefsManagerTest, DifficultyIsStoredOnlyFromZeroToThree) {
    const RangeCase cases[] = {{3.0f, true}, {0.0f, true}, {3.5f, false}, {-0.5f, false}};
    for (const RangeCase& c : cases) {
        // The same scheme with 2 as the old value: 3 is stored, while 3.5 leaves 2 in place.
        store.SetFloat("Difficulty", 2.0f);
        DebugLog::Clear();
        P::SetDifficulty(c.value);
        EXPECT_EQ(P::GetDifficulty(), c.stored ? c.value : 2.0f) << c.value;
        EXPECT_EQ(DebugLog::Contains("Difficulty out of range"), !c.stored) << c.value;
    }
}

TEST_F(PlayerPrefsManagerTest, AStoredVolumeOfZeroIsToldFromAFirstStart) {
    // A refused write must not create the key either. After the accepted 0 the getter returns the
    // same number as before, and only HasMasterVolume tells the two apart.
    P::SetMasterVolume(2.0f);
    EXPECT_FALSE(P::HasMasterVolume());
    P::SetMasterVolume(0.0f);
    EXPECT_TRUE(P::HasMasterVolume());
    EXPECT_EQ(P::GetMasterVolume(), 0.0f);
}

}  // namespace
}  // namespace oy
