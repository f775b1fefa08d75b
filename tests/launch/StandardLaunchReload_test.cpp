/*
 * Drives the launch reload object's operations: filling the stores, resetting the build, choosing
 * a payload, cutting fuel, doing damage and asking for a build. Results live in three places, the
 * static fields in memory, the stored settings and the blackboard in the scene, and the tests
 * check that they agree or differ as intended. A scene load copies stored values into the statics,
 * so a test that writes settings has to call Load before memory reflects them. Timed effects are
 * awaited on the scene clock with RunUntilTime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launch/StandardLaunchReload.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using P = PlayerPrefsManager;

// A game scene as small as the operations allow: the blackboard, the build progress and the
// launch reload object.
void BuildReloadScene(Scene& scene) {
    scene.CreateObject("StaticsnVariables").Add<S>();
    scene.CreateObject("AnimationController").Add<AnimationController>();
    scene.CreateObject("TestControl").Add<StandardLaunchReload>();
}

class StandardLaunchReloadTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", BuildReloadScene);
        Load();
    }
    // Also called in the middle of a test, to begin again from whatever is stored at that point.
    void Load() {
        ASSERT_TRUE(director.LoadNow("Game"));
        loop.RunFrame();
    }
    StandardLaunchReload& Reload() {
        return *director.Active()->FindScript<StandardLaunchReload>();
    }
    S& Board() { return *director.Active()->FindScript<S>(); }
    double Now() { return director.Active()->GetClock().Time(); }
    // Stops at the first frame that reaches the time, so it can overshoot by up to one frame.
    void RunUntilTime(double time) {
        while (Now() < time) loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(StandardLaunchReloadTest, FillStoresStepsEachStoreBelow2000AndFillsTheOthers) {
    struct Case {
        int before, after;
    };
    // Below 2000 a store gains 1000, so 1999 becomes 2999 and -400 becomes 600. From 2000 up it is
    // set to 3000: 2500 tells the two rules apart, since a step would give 3500.
    for (const Case c : {Case{0, 1000}, Case{1999, 2999}, Case{2000, 3000}, Case{2500, 3000},
                         Case{3000, 3000}, Case{-400, 600}}) {
        SCOPED_TRACE("store at " + std::to_string(c.before));
        // Each store on its own: compA at the case's value, the others at their own.
        S::compA = c.before;
        // compB and compC stand on either side of the limit in each case, which shows that compA's
        // value does not decide for them.
        S::compB = 1999;
        S::compC = 2000;
        S::stores = c.before;
        // The pod is filled outright to 50000, not stepped like the stores.
        S::fuelpodfuel = 120;
        Reload().BuildStationTest();
        EXPECT_EQ(S::compA, c.after);
        EXPECT_EQ(S::compB, 2999);
        EXPECT_EQ(S::compC, 3000);
        EXPECT_EQ(S::stores, c.after);
        EXPECT_EQ(S::fuelpodfuel, 50000);
        // What memory holds is what is stored.
        EXPECT_EQ(P::GetCompA(), c.after);
        EXPECT_EQ(P::GetCompB(), 2999);
        EXPECT_EQ(P::GetCompC(), 3000);
        EXPECT_EQ(P::GetStationStores(), c.after);
        EXPECT_EQ(P::GetFuelPodFuel(), 50000);
    }
}

TEST_F(StandardLaunchReloadTest, FillStoresTwiceFromEmptyReachesTheFullStoreInThreeTaps) {
    // Starting from 0 the taps give 1000, 2000 and 3000; the fourth finds a full store and changes
    // nothing.
    for (const int expected : {1000, 2000, 3000, 3000}) {
        Reload().BuildStationTest();
        EXPECT_EQ(S::compA, expected);
    }
}

// A stored game in the middle of mission two, every key at its own value.
struct StoredKey {
    const char* key;
    std::int32_t value;
    bool erased;  // BuildReset stores 0 for it
};
// No value here is 0, so a key that was erased can be told from one that kept its value. The rows
// marked false must survive the reset.
const std::vector<StoredKey> kStoredGame{
    {"Master_Station_Build", 5, true},
    {"Master_STATIONBUILD_Int", 1000, true},
    {"Master_PODBUILD_Int", 8, true},
    {"Master_Moonlander_Int", 1, true},
    {"Master_DRONE1_Station_Int", 1000, true},
    {"Master_DRONE2_Station_Int", 17, true},
    {"Master_SATDIFF_Int", 3, true},
    {"Master_FuelPodfuel_Int", 42000, true},
    {"Master_CompA_Int", 2600, true},
    {"Master_CompB_Int", 2700, true},
    {"Master_CompC_Int", 2800, true},
    {"Master_LIVES_Int", -3, true},
    {"Master_Telescope1_Int", 1, true},
    {"Master_Telescope2_Int", 1, true},
    {"Master_MiniStation_Int", 100, true},
    {"Master_ANIMATOR_CONTROLLER_Int", 5, true},
    {"Master_DRONE1_Lander_Int", 6, false},
    {"Master_DRONE2_Lander_Int", 9, false},
    {"Master_STORES_Int", 2900, false},
    {"Master_MISSION1_Int", 1, false},
    {"Master_Score", 77, false},
    {"Master_STORESDRONE_Int", 4, false},
};

TEST_F(StandardLaunchReloadTest, ResetBuildStoresANewGameAndKeepsTheRest) {
    // Written to the settings only; the statics still hold the earlier game until the Load below.
    for (const StoredKey& k : kStoredGame) store.SetInt(k.key, k.value);
    P::SetDroneState("111200");
    P::SetMasterVolume(0.4f);
    P::SetDifficulty(2);
    Load();
    // Proves that the stored game reached memory; otherwise the later checks that memory keeps its
    // old values would mean nothing.
    ASSERT_EQ(S::buildstation, 5);
    ASSERT_EQ(AnimationController::animator, 5);

    Reload().BuildReset();
    for (const StoredKey& k : kStoredGame) {
        EXPECT_EQ(store.GetInt(k.key), k.erased ? 0 : k.value) << k.key;
    }
    EXPECT_EQ(P::GetDroneState(), "111200");
    EXPECT_FLOAT_EQ(P::GetMasterVolume(), 0.4f);
    EXPECT_FLOAT_EQ(P::GetDifficulty(), 2);

    // Memory: only the build stage; the rest keeps the old game until the scene loads again.
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_EQ(S::compA, 2600);
    EXPECT_EQ(S::lives, -3);
    EXPECT_EQ(S::fuelpodfuel, 42000);
    EXPECT_EQ(S::ministationstateint, 100);
    EXPECT_EQ(AnimationController::animator, 5);
    EXPECT_EQ(AnimationController::spacestationanime, 1000);

    // The next load starts the new game, with the kept values.
    Load();
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_EQ(S::compA, 0);
    EXPECT_EQ(S::lives, 0);
    EXPECT_EQ(S::fuelpodfuel, 0);
    EXPECT_EQ(S::ministationstateint, 0);
    // 2900 comes from Master_STORES_Int, one of the keys the reset leaves alone, as does the
    // lander state of 6 below from Master_DRONE1_Lander_Int.
    EXPECT_EQ(S::stores, 2900);
    EXPECT_EQ(S::dronestate, "111200");
    EXPECT_EQ(AnimationController::animator, 0);
    EXPECT_EQ(AnimationController::podbuildanime, 0);
    EXPECT_EQ(AnimationController::spacestationanime, 0);
    EXPECT_EQ(AnimationController::drone1buildstatelander, 6);
}

TEST_F(StandardLaunchReloadTest, ASatelliteFoldsItsPanelsInTwoSecondsLater) {
    // Pointers to members let both satellite kinds run the same checks, with the chosen flag and
    // the other one swapped.
    struct Case {
        const char* what;
        void (StandardLaunchReload::*choose)();
        bool S::*chosen;
        bool S::*other;
    };
    for (const Case c :
         {Case{"kind 1", &StandardLaunchReload::Sat1Active, &S::satpayload, &S::satpayload2},
          Case{"kind 2", &StandardLaunchReload::Sat2Active, &S::satpayload2, &S::satpayload}}) {
        SCOPED_TRACE(c.what);
        // A new scene drops the flags the first kind set; retract in particular has to be false
        // again.
        Load();
        const double chosen = Now();
        (Reload().*c.choose)();
        EXPECT_TRUE(Board().*c.chosen);
        EXPECT_FALSE(Board().*c.other);
        EXPECT_FALSE(Board().retract);
        // The overshoot is at most one frame of about 0.033 s, so this ends by 1.984 s, still
        // short of the 2 s delay.
        RunUntilTime(chosen + 1.95);
        EXPECT_FALSE(Board().retract);
        RunUntilTime(chosen + 2.05);
        EXPECT_TRUE(Board().retract);
        // Choosing a satellite leaves the plain payload flag alone; PayloadActive is what sets
        // that one.
        EXPECT_FALSE(Board().payload);
    }
}

TEST_F(StandardLaunchReloadTest, PayloadFuelAndDamageSetTheirValues) {
    Reload().PayloadActive();
    EXPECT_TRUE(Board().payload);
    EXPECT_FALSE(Board().satpayload);

    // Two different amounts that both end at 500 show that the fuel is set to a fixed value, not
    // reduced by one.
    S::multilandermainenginefuel = 10000;
    S::navigationalThrustersfuel = 15000;
    Reload().FuelMinus();
    EXPECT_EQ(S::multilandermainenginefuel, 500);
    EXPECT_EQ(S::navigationalThrustersfuel, 500);

    // From intact, one hit leaves 2 points and a second one loses the drone.
    ASSERT_EQ(S::damageindicator, 10);
    // A hit takes 8 points, 10 to 2 to -6, and the result is not held at 0.
    Reload().DamagetoDrone();
    EXPECT_EQ(S::damageindicator, 2);
    Reload().DamagetoDrone();
    EXPECT_EQ(S::damageindicator, -6);
}

TEST_F(StandardLaunchReloadTest, BuildWithoutABuilderInTheSceneIsReportedOnce) {
    // The second press has to stay silent: the missing builder is reported by the first one only.
    Reload().BuildButton();
    Reload().BuildButton();
    int reports = 0;
    for (const std::string& line : DebugLog::Lines()) {
        // Comparing with 0 accepts only lines that begin with this text.
        if (line.find("StandardLaunchReload: no StandardSpaceStationBuilder") == 0) ++reports;
    }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(S::buildstation, 0);
}

}  // namespace
}  // namespace oy
