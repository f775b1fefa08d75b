/*
 * Drives StandardGameManager through real scene loads and frames. The start inputs go into the
 * store and a static, the scene is loaded, and a few frames carry it past the delayed start; the
 * tests then read the blackboard, the statics and the objects created by name. They cover the
 * choice between pad and space, a drone launched from the pod, empty templates, and the game-over
 * countdown that ends in a full reset and the main menu.
 */
#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/AnimationController.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using A = AnimationController;

// A game scene with the blackboard, the dashboard, the in-game menu and the game manager, whose
// templates make a plain object named after them.
class StandardGameManagerTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Main", [](Scene& scene) { scene.CreateObject("MainMenu"); });
        // The lambda runs at each load and reads withTemplates then, so a test can still change
        // the flag after SetUp.
        director.Register("Game", [this](Scene& scene) {
            SceneObject& board = scene.CreateObject("StaticsnVariables");
            board.Add<S>();
            board.Add<A>();
            scene.CreateObject("Dashboard").Add<DashBoardScript>();
            scene.CreateObject("Menu").Add<DashboardResetScript>();
            SceneObject& inPlace = scene.CreateObject("MoonlanderInPlace");
            SceneObject& gameOver = scene.CreateObject("GameOverText");
            auto& manager = scene.CreateObject("GameManager").Add<StandardGameManager>();
            // Left out, both templates stay empty, which is the case the empty-template test
            // needs.
            if (withTemplates) {
                manager.commandmod = Template{"CommandMod", [](SceneObject&) {}};
                manager.moonlanderprefab = Template{"MoonLander", [](SceneObject&) {}};
            }
            manager.moonlanderinplace = inPlace.Handle();
            manager.gameovertext = gameOver.Handle();
        });
    }

    // Stores the progress, loads the game and runs past the 0.1 s start delay.
    S& Start(int startselector, int lives, int stationAnime, int buildstation) {
        // The inputs must be in place before LoadNow, because the start picks them up from the
        // static and the store.
        S::startselector = startselector;
        PlayerPrefsManager::SetLives(lives);
        PlayerPrefsManager::SetStationBuildAnime(stationAnime);
        PlayerPrefsManager::SetStationBuild(buildstation);
        EXPECT_TRUE(director.LoadNow("Game"));
        // A frame is 1/30 s, so four frames make about 0.13 s; three would land right on the 0.1 s
        // delay.
        for (int frame = 0; frame < 4; ++frame) loop.RunFrame();
        // Belongs to the scene just loaded and is valid until the next load.
        return *director.Active()->FindScript<S>();
    }
    SceneObject* Named(const char* name) const { return director.Active()->FindByName(name); }

    bool withTemplates = true;
    SceneDirector director;
    GameLoop loop{director};
};

// One start: the four inputs, then whether it ends in space, creates a drone and creates a lander.
struct StartCase {
    const char* what;
    int startselector, lives, stationAnime, buildstation;
    bool inSpace, freshDrone, moonlander;
};

TEST_F(StandardGameManagerTest, TheGameStartsOnThePadOrInSpaceAsAskedWhileADroneIsLeft) {
    // Space is refused at 3 lives but given at 2 and -3. A station step of 999 gets a fresh drone
    // in space, 1000 does not. The lander comes with station step 1000 and build 13, on the pad
    // and in space alike.
    const StartCase cases[] = {
        {"pad", 0, 0, 0, 0, false, false, false},
        {"space asked, no drone left", 1, 3, 999, 0, false, false, false},
        {"space, station unfinished", 1, -3, 999, 0, true, true, false},
        {"space, station complete", 1, 2, 1000, 0, true, false, false},
        {"pad, all built", 0, 0, 1000, 13, false, false, true},
        {"space, all built", 1, 0, 1000, 13, true, false, true},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Statics outlast a scene, so they are zeroed here; otherwise a position left by an
        // earlier case could pass the camera check.
        S::cmdmodx = S::cmdmody = 0;
        const S& board = Start(c.startselector, c.lives, c.stationAnime, c.buildstation);

        EXPECT_EQ(board.earthlaunched, c.inSpace);
        EXPECT_EQ(board.landerimagetoggle, c.inSpace);
        EXPECT_EQ(board.camerafocus, c.inSpace ? 4 : 0);

        SceneObject* drone = Named("CommandMod");
        // Asserted in both directions: a missing drone fails, and so does one that should not be
        // there.
        ASSERT_EQ(drone != nullptr, c.freshDrone);
        EXPECT_EQ(board.fixvehicle, c.freshDrone);
        EXPECT_EQ(board.allbuttondisabled, c.freshDrone);
        EXPECT_EQ(S::navigationalThrustersfuel, c.freshDrone ? 15000 : 0);
        EXPECT_EQ(S::multilandermainenginefuel, c.freshDrone ? 10000 : 0);
        if (drone) {
            EXPECT_FLOAT_EQ(drone->transform.Position().x, 3004.05f);
            EXPECT_FLOAT_EQ(drone->transform.Position().y, 5000.05f);
            EXPECT_FLOAT_EQ(drone->transform.Angle(), 270.0f);
        }
        // With no drone to follow, the camera target has to come from the station's own place.
        if (c.inSpace && !c.freshDrone) {
            EXPECT_EQ(S::cmdmodx, 3000.0f) << "the camera looks at the station";
            EXPECT_EQ(S::cmdmody, 5013.0f);
        }

        SceneObject* lander = Named("MoonLander");
        ASSERT_EQ(lander != nullptr, c.moonlander);
        // The object in place and the created lander exclude each other, so exactly one of them is
        // seen.
        EXPECT_EQ(Named("MoonlanderInPlace")->IsActiveSelf(), !c.moonlander);
        if (lander) {
            EXPECT_EQ(lander->transform.Position(), (Vec3{3020, 4992, 0}));
        }
    }
}

TEST_F(StandardGameManagerTest, LaunchFromPodCreatesAFreshDroneAtTheDock) {
    // A pad start with build 5 creates no drone, so the one found later can only come from
    // LaunchfromPod.
    S& board = Start(0, 0, 1000, 5);
    ASSERT_EQ(Named("CommandMod"), nullptr);
    // No frame follows, so the drone, the fuel and the camera focus must be set when the call
    // returns.
    director.Active()->FindScript<StandardGameManager>()->LaunchfromPod();
    SceneObject* drone = Named("CommandMod");
    ASSERT_NE(drone, nullptr);
    EXPECT_FLOAT_EQ(drone->transform.Position().x, 3004.05f);
    EXPECT_TRUE(board.fixvehicle);
    EXPECT_TRUE(board.allbuttondisabled);
    EXPECT_EQ(board.camerafocus, 4);
    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
}

TEST_F(StandardGameManagerTest, EmptyTemplatesCreateNothingAndTheStartGoesOn) {
    withTemplates = false;
    // Space with the station at 999 asks for a drone, and build 13 with StartonPad below for a
    // lander, so both empty templates are put to use.
    S& board = Start(1, 0, 999, 13);
    EXPECT_EQ(Named("CommandMod"), nullptr);
    EXPECT_TRUE(board.fixvehicle && board.allbuttondisabled) << "the space start still ran";
    director.Active()->FindScript<StandardGameManager>()->StartonPad();
    EXPECT_EQ(Named("MoonLander"), nullptr);
    // The object in place is hidden even though no lander was made to replace it.
    EXPECT_FALSE(Named("MoonlanderInPlace")->IsActiveSelf());
}

TEST_F(StandardGameManagerTest, GameOverShowsItsTextThenResetsEverythingAfterTenSeconds) {
    PlayerPrefsManager::SetCompA(3000);
    PlayerPrefsManager::SetAnimationController(6);
    PlayerPrefsManager::SetMoonLanderBuildAnime(1000);
    PlayerPrefsManager::SetDroneState("111200");
    // A pad start with everything built and the stored values nonzero, so the zeros at the end
    // show a real reset.
    S& board = Start(0, -3, 1000, 13);
    EXPECT_FALSE(Named("GameOverText")->IsActiveSelf());
    const StandardGameManager& manager = *director.Active()->FindScript<StandardGameManager>();
    EXPECT_EQ(manager.int2, 1);

    // The flag stays set while the frames run, so the manager sees it again on each of them; int1
    // and int2 change on the first.
    board.gameover = true;
    loop.RunFrame();
    EXPECT_TRUE(Named("GameOverText")->IsActiveSelf());
    EXPECT_EQ(manager.int1, 1);
    EXPECT_EQ(manager.int2, 0);
    // Taken once the reset is waiting. A manager that scheduled again on every frame would push
    // this count up.
    const std::size_t pending = director.Active()->Calls().PendingCount();
    for (int frame = 0; frame < 290; ++frame) loop.RunFrame();  // 9.67 s
    EXPECT_EQ(director.Active()->Calls().PendingCount(), pending) << "scheduled only once";
    ASSERT_EQ(director.Active()->Name(), "Game");

    // Twenty more frames bring the total to about 10.3 s, past the ten seconds. The load replaces
    // the scene, so board and manager must not be used from here on; the checks below read the
    // store and the statics.
    for (int frame = 0; frame < 20; ++frame) loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "Main");
    EXPECT_EQ(PlayerPrefsManager::GetMissionOne(), 1);
    EXPECT_EQ(PlayerPrefsManager::GetStationBuild(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetCompA(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetLives(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetAnimationController(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetMoonLanderBuildAnime(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetStationBuildAnime(), 0);
    EXPECT_EQ(PlayerPrefsManager::GetDroneState(), "000000");
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_EQ(A::animator, 0);
}

}  // namespace
}  // namespace oy
