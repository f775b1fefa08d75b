/*
 * Calls the in-game menu's operations on a loaded scene and checks what they leave in the settings
 * store, in the statics and in the director. The game-complete reset must clear progress in both
 * the store and the statics but keep the options, while the plain scene changes must leave the
 * store as it was. The operations only ask for a scene; one frame of the loop is run before the
 * active scene is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using A = AnimationController;

// Every progress key the game-complete reset clears.
const char* const kClearedKeys[] = {
    "Master_Station_Build",      "Master_STATIONBUILD_Int",
    "Master_PODBUILD_Int",       "Master_Moonlander_Int",
    "Master_DRONE1_Station_Int", "Master_DRONE2_Station_Int",
    "Master_DRONE1_Lander_Int",  "Master_DRONE2_Lander_Int",
    "Master_SATDIFF_Int",        "Master_FuelPodfuel_Int",
    "Master_CompA_Int",          "Master_CompB_Int",
    "Master_CompC_Int",          "Master_STORES_Int",
    "Master_STORESDRONE_Int",    "Master_LIVES_Int",
    "Master_Telescope1_Int",     "Master_Telescope2_Int",
    "Master_MiniStation_Int",    "Master_ANIMATOR_CONTROLLER_Int",
};

class DashboardResetScriptTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // Each scene gets its own menu object, so Menu() finds a script whichever of the three is
        // active.
        for (const char* name : {"Main", "Training", "Game"}) {
            director.Register(
                name, [](Scene& scene) { scene.CreateObject("Menu").Add<DashboardResetScript>(); });
        }
        ASSERT_TRUE(director.LoadNow("Game"));
        // Any nonzero number would do: a key the reset misses still reads 7 and is named in the
        // failure.
        for (const char* key : kClearedKeys) store.SetInt(key, 7);
        // Both seeds differ from what the reset writes, 1 for the mission and "000000" for the
        // drone state, so an untouched key cannot pass.
        store.SetInt("Master_MISSION1_Int", 0);
        store.SetString("Master_SRONESTATE_Int", "121000");
        store.SetFloat("master_volume", 0.5f);
    }
    // Looks the script up on every call, because a scene load replaces the object and a kept
    // reference would dangle.
    DashboardResetScript& Menu() { return *director.Active()->FindScript<DashboardResetScript>(); }
    std::string Loaded() const { return director.Active()->Name(); }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(DashboardResetScriptTest, GameCompleteResetClearsEveryKeyAndReturnsToTheMainMenu) {
    S::buildstation = 13;
    S::lives = -3;
    S::stores = 4;
    S::stated1 = S::stated2 = S::stated3 = S::stated4 = S::stated5 = S::stated6 = 1;
    A::animator = 6;
    A::podbuildanime = 8;
    A::spacestationanime = A::moonlanderanime = 1000;
    A::drone1buildstatestation = A::drone2buildstatestation = 1000;
    A::drone1buildstatelander = A::drone2buildstatelander = 1000;

    // The store and the statics are checked before a frame runs, so the reset has to be done when
    // this call returns; only the scene change may wait for the loop.
    Menu().GameCompleteReturntoMainMenu();

    for (const char* key : kClearedKeys) EXPECT_EQ(store.GetInt(key), 0) << key;
    EXPECT_EQ(store.GetInt("Master_MISSION1_Int"), 1);
    EXPECT_EQ(store.GetString("Master_SRONESTATE_Int"), "000000");
    EXPECT_FLOAT_EQ(store.GetFloat("master_volume"), 0.5f) << "the options are kept";
    for (int value :
         {S::buildstation, S::lives, S::stores, S::stated1, S::stated2, S::stated3, S::stated4,
          S::stated5, S::stated6, A::animator, A::podbuildanime, A::spacestationanime,
          A::moonlanderanime, A::drone1buildstatestation, A::drone2buildstatestation,
          A::drone1buildstatelander, A::drone2buildstatelander}) {
        EXPECT_EQ(value, 0);
    }
    loop.RunFrame();
    EXPECT_EQ(Loaded(), "Main");
}

struct SceneChangeCase {
    // A pointer to member, so one loop can call the three operations on whichever menu the current
    // scene holds.
    void (DashboardResetScript::*operation)();
    const char* scene;
};

TEST_F(DashboardResetScriptTest, MenuSceneChangesSaveNothing) {
    const SceneChangeCase cases[] = {
        {&DashboardResetScript::RestartMission, "Game"},
        {&DashboardResetScript::ReturnToTraining, "Training"},
        {&DashboardResetScript::ReturntoMainMenu, "Main"},
    };
    // A copy of the whole store, so a write to a key this test does not name would show as well.
    const auto before = store.Values();
    for (const SceneChangeCase& c : cases) {
        ASSERT_TRUE(director.LoadNow("Game"));
        // Counted after the setup load, so the rise of one is the menu's own. RestartMission goes
        // from "Game" to "Game", where the name alone could not show that a load happened.
        const int loads = director.LoadCount();
        (Menu().*c.operation)();
        loop.RunFrame();
        EXPECT_EQ(director.LoadCount(), loads + 1) << c.scene;
        EXPECT_EQ(Loaded(), c.scene);
    }
    EXPECT_EQ(store.Values(), before);
}

}  // namespace
}  // namespace oy
