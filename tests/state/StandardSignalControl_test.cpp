/*
 * Steps a small game scene frame by frame and checks the signal strength, the alert a weak signal
 * raises and the reset a lost one starts. The tests write camera position, tanks and damage to the
 * blackboard; the model turns them into a strength, which reaches the slider, banner, log and
 * lives count. Strength is worked out in one frame and acted on in the next, so frame counts
 * matter. Loading overwrites class-wide values such as the tanks and lives, so a test changes
 * those after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashboardAlerts.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Signal = StandardSignalControl;

// A game scene with the blackboard, the signal model and its bar, the system log and the banner.
class StandardSignalControlTest : public test::StateTest {
  protected:
    // The scene is only described here, not loaded. The builder captures nothing and makes its
    // objects anew, as it runs again at a reload.
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [](Scene& scene) {
            SceneObject& screen = scene.CreateObject("LostSignalScreen");
            SceneObject& board = scene.CreateObject("StaticsnVariables");
            board.Add<S>().lostsignalscreen = screen.Handle();
            board.Add<AnimationController>();
            SceneObject& bar = scene.CreateObject("SignalBar");
            Slider& slider = bar.Add<Slider>(0.0f, 10.0f, 0.0f);
            scene.CreateObject("Signal").Add<Signal>().signal = &slider;
            scene.CreateObject("Log").Add<StandardLogControl>();
            SceneObject& banner = scene.CreateObject("Banner");
            TextLabel& text = banner.Add<TextLabel>();
            banner.Add<DashboardAlerts>().alertstext = &text;
            // The vehicle flying on the signal.
            scene.CreateObject("Drone0").SetTag(tag::kPlayer);
        });
    }

    // Loads the scene and puts the vehicle in focus at a camera position, tanks full.
    S& Fly(int focus, float x, float y = 500) {
        EXPECT_TRUE(director.LoadNow("Game"));
        S& board = *director.Active()->FindScript<S>();
        board.camerafocus = focus;
        board.cameramain1xpos = x;
        board.cameramain1ypos = y;
        // Loading leaves both tanks at zero, and a drone aloft on empty tanks has no signal, so
        // they are filled to let the position decide.
        S::multilandermainenginefuel = 10000;
        S::navigationalThrustersfuel = 15000;
        return board;
    }
    // Searches the active scene at each call, so the result still fits after a reload has replaced
    // the objects.
    Signal& Control() const { return *director.Active()->FindScript<Signal>(); }
    float Bar() const { return director.Active()->FindScript<Slider>()->Value(); }
    std::string Banner() const { return director.Active()->FindScript<TextLabel>()->Text(); }
    std::string Log() const {
        return director.Active()->FindScript<StandardLogControl>()->logstring;
    }

    SceneDirector director;
    GameLoop loop{director};
};

struct StrengthCase {
    const char* what;
    int focus;
    float x, y;
    int mainFuel, thrusterFuel, damage, landreset;
    float strength;
};

TEST_F(StandardSignalControlTest,
       StrengthFallsLinearlyFromTheMiddleAndDropsForEmptyTanksDamageAndLandings) {
    // The drone's strength is 10 minus the distance from x 1550 over 175, held at 0 far out: 3125
    // gives 10 - 1575 / 175 = 1. Tanks count as empty when both are down to 1, and cut the signal
    // above a height of 20. Destruction sets 0, then hard landings take off 10 - landreset, so
    // landreset 7 gives 7 for a whole drone and -3 for a destroyed one. The rocket ignores both.
    const StrengthCase cases[] = {
        {"middle", 4, 1550, 500, 10000, 15000, 10, 10, 10},
        {"right", 4, 3125, 500, 10000, 15000, 10, 10, 1},
        {"right edge", 4, 3300, 500, 10000, 15000, 10, 10, 0},
        {"left edge", 4, -200, 500, 10000, 15000, 10, 10, 0},
        {"left", 4, -25, 500, 10000, 15000, 10, 10, 1},
        {"far right", 4, 4000, 500, 10000, 15000, 10, 10, 0},
        {"far left", 3, -900, 500, 10000, 15000, 10, 10, 0},
        {"tanks empty aloft", 4, 1550, 21, 1, 1, 10, 10, 0},
        {"tanks empty on the ground", 4, 1550, 20, 1, 1, 10, 10, 10},
        {"one tank left", 4, 1550, 500, 1, 2, 10, 10, 10},
        {"hard landings", 4, 1550, 500, 10000, 15000, 10, 7, 7},
        {"hard landings, rocket", 3, 1550, 500, 10000, 15000, 10, 7, 10},
        {"destroyed", 4, 1550, 500, 10000, 15000, 0, 10, 0},
        {"destroyed and landed hard", 4, 1550, 500, 10000, 15000, -1, 7, -3},
        {"destroyed, rocket", 3, 1550, 500, 10000, 15000, 0, 10, 10},
    };
    for (const StrengthCase& c : cases) {
        SCOPED_TRACE(c.what);
        Fly(c.focus, c.x, c.y);
        S::multilandermainenginefuel = c.mainFuel;
        S::navigationalThrustersfuel = c.thrusterFuel;
        S::damageindicator = c.damage;
        S::landreset = c.landreset;
        loop.RunFrame();
        EXPECT_NEAR(Signal::signalstrength, c.strength, 1e-4f);
        // The slider is built for 0 to 10, so the -3 row is not compared with it.
        if (c.strength >= 0) {
            loop.RunFrame();
            EXPECT_NEAR(Bar(), c.strength, 1e-4f) << "shown in the next frame";
        }
    }
}

// The run lasts 1800 frames, a minute at 30 a second. Distance still counts without a drone, 10 -
// 1450 / 175 = 1.71, but empty tanks do not, so no reset starts and the lives stay.
TEST_F(StandardSignalControlTest, EmptyTanksCutNoSignalWhileNoDroneFliesAndChargeNothing) {
    // The start at the finished station: the camera on the station, no drone created yet, the
    // tanks of the scene start empty.
    S& board = Fly(4, 3000, 5013);
    director.Active()->Destroy(*director.Active()->FindByTag(tag::kPlayer));
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    S::lives = -3;
    for (int frame = 0; frame < 60 * 30; ++frame) loop.RunFrame();
    EXPECT_NEAR(Signal::signalstrength, 10 - 1450.0f / 175, 1e-3f);
    EXPECT_EQ(S::lives, -3);
    EXPECT_FALSE(board.resetdestroy);
    // A drone flying on those tanks loses its signal as before.
    director.Active()->CreateObject("Drone0").SetTag(tag::kPlayer);
    loop.RunFrame();
    EXPECT_FLOAT_EQ(Signal::signalstrength, 0);
}

// At x 4000 a computed strength would be 0 and start the reset by the second frame, so five frames
// are enough to show that nothing is computed.
TEST_F(StandardSignalControlTest, NothingIsComputedWhileTheLanderOrThePadIsInFocus) {
    for (int focus : {0, 1, 2}) {
        const S& board = Fly(focus, 4000);
        for (int frame = 0; frame < 5; ++frame) loop.RunFrame();
        EXPECT_FLOAT_EQ(Signal::signalstrength, Signal::kInitialStrength) << focus;
        EXPECT_FALSE(board.resetdestroy) << focus;
    }
}

// Frames come in pairs because the first computes the strength and the second tests it. A strength
// of 0.57 is weak but above zero, so it raises the alert without a reset.
TEST_F(StandardSignalControlTest, AWeakSignalRaisesTheAlertAndARecoveryClearsIt) {
    S& board = Fly(4, 3200);  // 10 - 1650/175 = 0.57
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(Control().int2, 1);
    EXPECT_EQ(Banner(), "S I G N A L");
    board.cameramain1xpos = 1550;
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(Control().int2, 0);
    EXPECT_EQ(Banner(), "N O M I N A L");
    EXPECT_EQ(director.LoadCount(), 1) << "a recovered signal costs nothing";
    EXPECT_EQ(S::lives, 0);
}

// At x 3300 the strength is 10 - 1750 / 175 = 0, which already counts as lost. The charge takes
// lives from 1 to 2 and must be saved before the reload, because the new scene reads lives from
// the store.
TEST_F(StandardSignalControlTest, LossOfSignalSavesChargesADroneAndReloadsWithFreshSceneFlags) {
    S::startselector = 1;
    S::autopilotscenesurvivor = 1;
    PlayerPrefsManager::SetLives(1);  // loaded when the scene is created
    S& board = Fly(4, 3300);
    board.earthlaunched = true;
    board.reentry = true;

    loop.RunFrame();
    EXPECT_FLOAT_EQ(Signal::signalstrength, 0.0f);
    EXPECT_FALSE(board.resetdestroy) << "tested in the next frame";
    loop.RunFrame();
    EXPECT_TRUE(board.resetdestroy);
    EXPECT_EQ(S::lives, 2);
    EXPECT_EQ(PlayerPrefsManager::GetLives(), 2);
    EXPECT_NE(Log().find("MissionControl# Loss of Signal, resetting terminal\n\r"),
              std::string::npos);
    EXPECT_TRUE(director.Active()->FindByName("LostSignalScreen")->IsActiveSelf());

    // The reload is due a tenth of a second after the reset, three frames at 30 a second, and the
    // fourth is margin. From here on board belongs to the old scene.
    for (int frame = 0; frame < 4; ++frame) loop.RunFrame();
    ASSERT_EQ(director.LoadCount(), 2);
    const S& fresh = *director.Active()->FindScript<S>();
    EXPECT_EQ(S::lives, 2) << "charged once";
    EXPECT_EQ(S::startselector, 1);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
    EXPECT_FALSE(fresh.earthlaunched);
    EXPECT_FALSE(fresh.reentry);
    EXPECT_FALSE(fresh.resetdestroy);
    EXPECT_EQ(fresh.camerafocus, 0);
    EXPECT_FLOAT_EQ(Signal::signalstrength, Signal::kInitialStrength);
    EXPECT_EQ(Control().int1, 0);
}

// The lives value counts upward, so charged is added to it: one charge takes -3 to -2.
struct ChargeCase {
    const char* what;
    int focus;
    bool mooncrash;
    int charged;
};

TEST_F(StandardSignalControlTest, ADroneIsChargedOnlyWhenTheDroneWasFlownAndDidNotCrashOnTheMoon) {
    const ChargeCase cases[] = {
        {"drone", 4, false, 1},
        {"moon crash", 4, true, 0},
        {"rocket", 3, false, 0},
    };
    for (const ChargeCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefsManager::SetLives(-3);
        S& board = Fly(c.focus, 4000);
        board.mooncrash = c.mooncrash;
        const int loads = director.LoadCount();
        // The first frame computes 0, the second starts the reset and the third still falls before
        // the reload, so board can be read below. The next three frames take in the reload.
        for (int frame = 0; frame < 3; ++frame) loop.RunFrame();
        EXPECT_TRUE(board.resetdestroy);
        EXPECT_EQ(S::lives, -3 + c.charged);
        EXPECT_EQ(PlayerPrefsManager::GetLives(), -3 + c.charged);
        for (int frame = 0; frame < 3; ++frame) loop.RunFrame();
        EXPECT_EQ(director.LoadCount(), loads + 1);
    }
}

}  // namespace
}  // namespace oy
