/*
 * Checks what the blackboard does when a scene loads and when a lost signal resets it, and how its
 * values are dumped. On creation the script reads stored progress into class-wide values, repairs
 * a malformed bay string and zeroes the telemetry. The reset writes progress back, shows the
 * lost-signal screen and has the scene reloaded after a short delay. Class-wide values outlive the
 * scene while the object's own flags start afresh, so progress that has a stored key survives a
 * reload by being saved first.
 */
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/StateDump.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using A = AnimationController;

// A game scene with the blackboard, the build progress and a loss-of-signal screen.
class StaticsnVariablesTest : public test::StateTest {
  protected:
    // The screen is created active, so finding it hidden after a load shows that the script hid it
    // through the handle given here.
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [](Scene& scene) {
            SceneObject& screen = scene.CreateObject("LostSignalScreen");
            SceneObject& object = scene.CreateObject("StaticsnVariables");
            object.Add<S>().lostsignalscreen = screen.Handle();
            object.Add<A>();
        });
    }

    // Returns the blackboard of the new scene. The reference holds until the next load or reload
    // replaces that scene.
    S& Load() {
        EXPECT_TRUE(director.LoadNow("Game"));
        return *Blackboard();
    }
    // Asks the active scene rather than S::Instance(), so that a test can check the one against
    // the other.
    S* Blackboard() const { return director.Active()->FindScript<S>(); }
    SceneObject* Screen() const { return director.Active()->FindByName("LostSignalScreen"); }
    // Puts the six separate values in order, so that each bay lines up with its character in the
    // stored string.
    std::array<int, 6> Bays() const {
        return {S::stated1, S::stated2, S::stated3, S::stated4, S::stated5, S::stated6};
    }

    SceneDirector director;
    GameLoop loop{director};
};

// The kept string is expected both in memory and in the store, and repaired tells whether the
// reset message must be logged.
struct DroneStateCase {
    const char* stored;
    const char* kept;
    std::array<int, 6> bays;
    bool repaired;
};

// Length alone decides a repair: a string that is not six characters long becomes 000000. Six
// characters are kept as they stand and read one by one, a digit above 0 marking the bay occupied
// and other characters leaving it empty. So 0-9 90 gives 0, 0, 1, 0, 1, 0, with the dash and the
// space read as empty.
TEST_F(StaticsnVariablesTest, DroneStateStringIsRepairedAndReadIntoTheBays) {
    const DroneStateCase cases[] = {
        {"", "000000", {0, 0, 0, 0, 0, 0}, true},         // first start
        {"12", "000000", {0, 0, 0, 0, 0, 0}, true},       // too short
        {"1111111", "000000", {0, 0, 0, 0, 0, 0}, true},  // too long
        {"102010", "102010", {1, 0, 1, 0, 1, 0}, false},
        {"1x0000", "1x0000", {1, 0, 0, 0, 0, 0}, false},  // not a digit: empty
        {"111200", "111200", {1, 1, 1, 1, 0, 0}, false},  // "2" counts as occupied
        {"0-9 90", "0-9 90", {0, 0, 1, 0, 1, 0}, false},
    };
    for (const DroneStateCase& c : cases) {
        SCOPED_TRACE(c.stored);
        // A previous scene left bays marked: a repair must empty them too.
        S::stated1 = S::stated2 = S::stated3 = S::stated4 = S::stated5 = S::stated6 = 1;
        PlayerPrefsManager::SetDroneState(c.stored);
        // The last check of the row searches this log, where a message from the row before would
        // pass for a new one.
        DebugLog::Clear();
        Load();
        EXPECT_EQ(S::dronestate, c.kept);
        EXPECT_EQ(PlayerPrefsManager::GetDroneState(), c.kept);
        EXPECT_EQ(Bays(), c.bays);
        EXPECT_EQ(DebugLog::Contains("resetting drone state to all zeros"), c.repaired);
    }
}

// The keys get different numbers, so a value read from the wrong key shows up.
TEST_F(StaticsnVariablesTest, CreationLoadsTheProgressAndZeroesTheTelemetry) {
    PlayerPrefsManager::SetFuelPodFuel(40000);
    PlayerPrefsManager::SetCompA(11);
    PlayerPrefsManager::SetCompB(12);
    PlayerPrefsManager::SetCompC(13);
    PlayerPrefsManager::SetLives(-3);
    PlayerPrefsManager::SetStationStores(5);
    PlayerPrefsManager::SetStationBuild(4);
    PlayerPrefsManager::SetMinistation(100);
    PlayerPrefsManager::SetDroneState("110000");
    // Leftovers of an earlier flight. Without them, a zero after the load would not prove that the
    // load wrote it.
    S::rocketx = S::rockety = S::rocketxvelocity = S::rocketyvelocity = 9;
    S::rocketstage1fuel = S::rocketstage2fuel = 9;
    S::multilandermainenginefuel = S::navigationalThrustersfuel = 9;
    S::cmdmodx = S::cmdmody = 9;
    S::rocketrotationfloat = 0.5f;
    S::startselector = 1;
    S::autopilotscenesurvivor = 1;

    S& blackboard = Load();

    EXPECT_EQ(S::fuelpodfuel, 40000);
    EXPECT_EQ(S::compA, 11);
    EXPECT_EQ(S::compB, 12);
    EXPECT_EQ(S::compC, 13);
    EXPECT_EQ(S::lives, -3);
    EXPECT_EQ(S::stores, 5);
    EXPECT_EQ(S::buildstation, 4);
    EXPECT_EQ(S::ministationstateint, 100);
    EXPECT_EQ(S::dronestate, "110000");
    for (float value : {S::rocketx, S::rockety, S::rocketxvelocity, S::rocketyvelocity, S::cmdmodx,
                        S::cmdmody, S::rocketrotationfloat}) {
        EXPECT_EQ(value, 0.0f);
    }
    for (int value : {S::rocketstage1fuel, S::rocketstage2fuel, S::multilandermainenginefuel,
                      S::navigationalThrustersfuel}) {
        EXPECT_EQ(value, 0);
    }
    // Values without a key carry over.
    EXPECT_EQ(S::startselector, 1);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);

    // The fixture has reset the application services, so the load set these two. The rate of 30
    // makes a tenth of a second three frames, which the reload tests count on.
    EXPECT_EQ(AppServices::TargetFrameRate(), 30);
    EXPECT_TRUE(AppServices::KeepScreenAwake());
    EXPECT_FALSE(Screen()->IsActiveSelf());
    EXPECT_EQ(S::Instance(), &blackboard);
    // Scene start.
    EXPECT_EQ(S::landreset, 10);
    EXPECT_EQ(S::damageindicator, 10);
}

// This scene has neither the screen nor the animation script, and the reset must cope without
// them. The two loads are the one above and the reload, due within four frames.
TEST_F(StaticsnVariablesTest, WithoutALossOfSignalScreenTheResetStillRuns) {
    director.Register("Bare", [](Scene& scene) { scene.CreateObject("b").Add<S>(); });
    ASSERT_TRUE(director.LoadNow("Bare"));
    director.Active()->FindScript<S>()->ScriptReset();
    for (int frame = 0; frame < 4; ++frame) loop.RunFrame();
    EXPECT_EQ(director.LoadCount(), 2);
}

// No frame runs between the reset and the checks, so the saving has to happen inside the call and
// not with the later reload. The numbers 1 to 9 differ to catch swapped keys.
TEST_F(StaticsnVariablesTest, LossOfSignalResetSavesTheProgress) {
    S& blackboard = Load();
    S::compA = 1;
    S::compB = 2;
    S::compC = 3;
    S::fuelpodfuel = 4;
    S::lives = 5;
    A::drone1buildstatestation = 6;
    A::drone2buildstatestation = 7;
    A::drone1buildstatelander = 8;
    A::drone2buildstatelander = 9;
    // The starting 3 matches nothing expected afterwards: the reset parks the lander at 1500, 1500
    // without speed or rotation and zeroes the rocket.
    S::landerx = S::landery = S::landerxvelocity = S::landeryvelocity = S::landerrotationz = 3;
    S::rocketx = S::rockety = S::rocketxvelocity = S::rocketyvelocity = 3;

    blackboard.ScriptReset();

    EXPECT_TRUE(blackboard.resetdestroy);
    EXPECT_TRUE(Screen()->IsActiveSelf());
    EXPECT_EQ(PlayerPrefsManager::GetCompA(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetCompB(), 2);
    EXPECT_EQ(PlayerPrefsManager::GetCompC(), 3);
    EXPECT_EQ(PlayerPrefsManager::GetFuelPodFuel(), 4);
    EXPECT_EQ(PlayerPrefsManager::GetLives(), 5);
    EXPECT_EQ(PlayerPrefsManager::GetDrone1BuildStat(), 6);
    EXPECT_EQ(PlayerPrefsManager::GetDrone2BuildStat(), 7);
    EXPECT_EQ(PlayerPrefsManager::GetDrone1BuildStatLander(), 8);
    EXPECT_EQ(PlayerPrefsManager::GetDrone2BuildStatLander(), 9);
    EXPECT_EQ(S::landerx, 1500.0f);
    EXPECT_EQ(S::landery, 1500.0f);
    for (float value : {S::landerxvelocity, S::landeryvelocity, S::landerrotationz, S::rocketx,
                        S::rockety, S::rocketxvelocity, S::rocketyvelocity}) {
        EXPECT_EQ(value, 0.0f);
    }
}

struct FuelPodCase {
    int buildstation;
    int podbuildanime;
    bool repaired;
};

// The repair applies at station build 4 while podbuildanime is not 8. Row 4/5 takes the animator
// from 3 to 4, the station animation from 0 to 1 and the pod animation from 5 to 8. Row 4/8 is
// already assembled, and builds 3 and 5 leave the stored values alone.
TEST_F(StaticsnVariablesTest, LossOfSignalResetTreatsAnInterruptedFuelPodAsAssembled) {
    const FuelPodCase cases[] = {
        {4, 5, true}, {4, 0, true}, {4, 8, false}, {3, 5, false}, {5, 5, false}};
    for (const FuelPodCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buildstation << "/" << c.podbuildanime);
        PlayerPrefsManager::SetStationBuild(c.buildstation);
        PlayerPrefsManager::SetPodBuildAnime(c.podbuildanime);
        PlayerPrefsManager::SetAnimationController(3);
        PlayerPrefsManager::SetStationBuildAnime(0);
        // The progress must be in the store by now, since the load brings it into the class-wide
        // values that the reset works on.
        S& blackboard = Load();
        blackboard.ScriptReset();
        EXPECT_EQ(A::animator, c.repaired ? 4 : 3);
        EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), c.repaired ? 4 : 3);
        EXPECT_EQ(PlayerPrefsManager::GetStationBuildAnime(), c.repaired ? 1 : 0);
        EXPECT_EQ(PlayerPrefsManager::GetPodBuildAnime(), c.repaired ? 8 : c.podbuildanime);
    }
}

// Two frames make 0.067 s and four make 0.133 s, one on each side of the 0.1 s delay, so the
// outcome does not hang on rounding at the third frame.
TEST_F(StaticsnVariablesTest, TheSceneReloadsATenthOfASecondAfterTheResetKeepingClassWideValues) {
    S& blackboard = Load();
    S::startselector = 1;
    S::lives = 2;  // a loss of signal saves it before the reload loads it again
    S::autopilotscenesurvivor = 1;
    // These four belong to the object, so the reload's new blackboard starts them afresh, while
    // the class-wide values above live on.
    blackboard.camerafocus = 4;
    blackboard.earthlaunched = true;
    blackboard.payload = true;
    blackboard.gameover = true;

    blackboard.ScriptReset();
    loop.RunFrame();
    loop.RunFrame();
    ASSERT_EQ(director.LoadCount(), 1) << "reloaded before 0.1 s";
    loop.RunFrame();
    loop.RunFrame();
    ASSERT_EQ(director.LoadCount(), 2);

    const S& fresh = *Blackboard();
    EXPECT_EQ(S::Instance(), &fresh);
    EXPECT_EQ(S::startselector, 1);
    EXPECT_EQ(S::lives, 2);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
    EXPECT_EQ(fresh.camerafocus, 0);
    EXPECT_FALSE(fresh.earthlaunched);
    EXPECT_FALSE(fresh.payload);
    EXPECT_FALSE(fresh.gameover);
    EXPECT_FALSE(fresh.resetdestroy);
    EXPECT_FALSE(Screen()->IsActiveSelf());
    // Loading does not touch the lander's position, so the place where the reset parked it carries
    // over.
    EXPECT_EQ(S::landerx, 1500.0f);
}

// Class-wide values are dumped even without a scene. The object's flags carry the prefix scene.
// and appear once a blackboard is live.
TEST_F(StaticsnVariablesTest, StateDumpWritesClassWideValuesAndTheLiveSceneFlags) {
    S::RegisterStateDump();
    A::RegisterStateDump();
    SceneDirector empty;
    nlohmann::json dump = nlohmann::json::parse(StateDump::Render(empty, 0));
    EXPECT_EQ(dump["StaticsnVariables"]["lives"], 0);
    // Asks with contains, because indexing a non-const json object by a missing key would insert
    // that key.
    EXPECT_FALSE(dump["StaticsnVariables"].contains("scene.gameover")) << "no scene loaded";

    PlayerPrefsManager::SetLives(-2);
    PlayerPrefsManager::SetDroneState("110000");
    PlayerPrefsManager::SetPodBuildAnime(8);
    S& blackboard = Load();
    blackboard.gameover = true;
    blackboard.camerafocus = 3;
    dump = nlohmann::json::parse(StateDump::Render(director, 0));
    // This refers into dump, so dump must not be assigned again while board is in use.
    const nlohmann::json& board = dump["StaticsnVariables"];
    EXPECT_EQ(board["lives"], -2);
    EXPECT_EQ(board["dronestate"], "110000");
    EXPECT_EQ(board["stated2"], 1);
    EXPECT_EQ(board["scene.gameover"], true);
    EXPECT_EQ(board["scene.camerafocus"], 3);
    EXPECT_EQ(board["scene.payload"], false);
    EXPECT_EQ(dump["AnimationController"]["podbuildanime"], 8);
    EXPECT_FLOAT_EQ(dump["AnimationController"]["animationspeed"].get<float>(), 0.3f);
}

}  // namespace
}  // namespace oy
