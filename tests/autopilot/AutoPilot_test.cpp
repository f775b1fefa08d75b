#include "autopilot/AutoPilot.hpp"

#include <gtest/gtest.h>

#include "autopilot/AutoPilotFixture.hpp"
#include "state/CameraFocus.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class AutoPilotSwitchTest : public test::AutoPilotTest {
  protected:
    void SetUp() override {
        AutoPilotTest::SetUp();
        Load();
        Frames(1);
    }
};

TEST_F(AutoPilotSwitchTest, StartsOffAndEachPressToggles) {
    EXPECT_FALSE(Board().autopilononoff);
    Pilot().AutoPilotSwitch();
    EXPECT_TRUE(Board().autopilononoff);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
    Pilot().AutoPilotSwitch();
    EXPECT_FALSE(Board().autopilononoff);
    EXPECT_EQ(S::autopilotscenesurvivor, 0);
}

TEST_F(AutoPilotSwitchTest, APressDuringAnAutomaticLaunchChangesNothing) {
    Pilot().AutoPilotSwitch();
    Board().autolaunch = true;
    Pilot().AutoPilotSwitch();
    EXPECT_TRUE(Board().autopilononoff);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
    // Once the launch is over, the press switches it off.
    Board().autolaunch = false;
    Pilot().AutoPilotSwitch();
    EXPECT_FALSE(Board().autopilononoff);
}

// What DiscoverState starts, by the camera focus: the pad launches, a free drone goes on to its
// next target in space, the climbing rocket and the moon vehicle start nothing.
TEST_F(AutoPilotSwitchTest, DiscoverStateActsOnTheCameraFocus) {
    struct Case {
        int focus;
        bool launches;
        bool nextTarget;
    };
    const Case cases[] = {{focus::kLander, false, false},
                          {focus::kLaunchPad, true, false},
                          {focus::kRocket, false, false},
                          {focus::kDrone, false, true}};
    Pilot().AutoPilotSwitch();
    for (const Case& c : cases) {
        Board().autolaunch = false;
        Board().inspace = false;
        Board().camerafocus = c.focus;
        Pilot().DiscoverState();
        EXPECT_EQ(Board().autolaunch, c.launches) << "focus " << c.focus;
        EXPECT_EQ(Board().inspace, c.nextTarget) << "focus " << c.focus;
    }
}

TEST_F(AutoPilotSwitchTest, SwitchingOnLooksAtTheGameFiveSecondsLaterOncePerSwitchOn) {
    Board().camerafocus = focus::kDrone;
    Pilot().AutoPilotSwitch();
    Seconds(4.9);
    EXPECT_FALSE(Board().inspace);
    Seconds(0.2);
    EXPECT_TRUE(Board().inspace);
    // Still on: no second look.
    Board().inspace = false;
    Seconds(10);
    EXPECT_FALSE(Board().inspace);
    // Off and on again: a new look 5 s later.
    Pilot().AutoPilotSwitch();
    Frames(1);
    Pilot().AutoPilotSwitch();
    Seconds(5.1);
    EXPECT_TRUE(Board().inspace);
}

// Switched off within the 5 s after a switch-on or a landing: the pending look starts nothing.
TEST_F(AutoPilotSwitchTest, ALookDueAfterTheAutopilotWasSwitchedOffStartsNothing) {
    Board().camerafocus = focus::kLaunchPad;
    Pilot().AutoPilotSwitch();
    Seconds(2);
    Pilot().AutoPilotSwitch();
    Board().landingcompleted = true;
    Seconds(6);
    EXPECT_FALSE(Board().landingcompleted) << "the landing was taken note of";
    EXPECT_FALSE(Board().autolaunch);
    Pilot().DiscoverState();
    EXPECT_FALSE(Board().autolaunch);
}

TEST_F(AutoPilotSwitchTest, TheLaunchCompleteLatchHandsOverSixSecondsAfterTheDock) {
    Board().launchcomplete = true;
    Seconds(10);
    EXPECT_FALSE(Board().inspace) << "no payload on board";
    Board().payloadbool = true;
    Seconds(5.9);
    EXPECT_FALSE(Board().inspace);
    Seconds(0.2);
    EXPECT_TRUE(Board().inspace);
    EXPECT_FALSE(Board().launchcomplete);
}

// While its condition holds a latch schedules its reaction once; ResetInts makes it due again.
// Seen through the hand-over's clearing of `launchcomplete`: raised again right after the first
// hand-over, it is cleared 6 s later by a call of its own, or earlier by one that the re-arming
// scheduled while the first waited.
TEST_F(AutoPilotSwitchTest, TheLaunchCompleteLatchFiresOnceUntilResetIntsReArmsIt) {
    for (const bool reset : {false, true}) {
        Board().payloadbool = true;
        Board().launchcomplete = true;
        Seconds(3);
        if (reset) Pilot().ResetInts();
        Seconds(3.1);
        ASSERT_FALSE(Board().launchcomplete) << "reset " << reset;
        Board().launchcomplete = true;
        Seconds(2.7);
        EXPECT_TRUE(Board().launchcomplete) << "reset " << reset;
        Seconds(0.4);
        EXPECT_EQ(Board().launchcomplete, !reset) << "reset " << reset;
        Seconds(3.2);
        EXPECT_FALSE(Board().launchcomplete) << "reset " << reset;
        Board().payloadbool = false;
        Frames(1);
    }
}

TEST_F(AutoPilotSwitchTest, AConditionThatDropsReArmsItsLatch) {
    Board().payloadbool = true;
    Board().launchcomplete = true;
    Seconds(6.1);
    ASSERT_TRUE(Board().inspace);
    Board().inspace = false;
    // The payload is gone for a frame (delivered), then a new launch completes.
    Board().payloadbool = false;
    Frames(1);
    Board().payloadbool = true;
    Board().launchcomplete = true;
    Seconds(6.1);
    EXPECT_TRUE(Board().inspace);
}

TEST_F(AutoPilotSwitchTest, AStationDockingSelectsTheNextTargetOnlyWithNothingCarried) {
    Board().stationdockcomplete = true;
    Board().satellitepayload = true;
    Seconds(16);
    EXPECT_FALSE(Board().inspace);
    Board().satellitepayload = false;
    Seconds(14.9);
    EXPECT_FALSE(Board().inspace);
    Seconds(0.2);
    EXPECT_TRUE(Board().inspace);
}

TEST_F(AutoPilotSwitchTest, ALandingBackOnThePadStartsTheNextLaunchFiveSecondsLater) {
    Board().camerafocus = focus::kDrone;
    Pilot().AutoPilotSwitch();
    Seconds(5.1);  // past the switch-on's own look
    Board().landingcompleted = true;
    Seconds(1);
    EXPECT_TRUE(Board().landingcompleted) << "not on the pad yet";
    Board().camerafocus = focus::kLaunchPad;
    Frames(1);
    EXPECT_FALSE(Board().landingcompleted);
    Seconds(4.8);
    EXPECT_FALSE(Board().autolaunch);
    Seconds(0.3);
    EXPECT_TRUE(Board().autolaunch);
}

// SelectNextTarget re-arms them too: with the docking still standing, the station latch fires
// again after the re-arming, and the next target follows 15 s after that.
TEST_F(AutoPilotSwitchTest, SelectingTheNextTargetReArmsTheStationLatch) {
    Board().stationdockcomplete = true;
    Seconds(15.1);
    ASSERT_TRUE(Board().inspace);
    Board().inspace = false;
    Seconds(16.8);
    EXPECT_FALSE(Board().inspace);
    Seconds(0.4);
    EXPECT_TRUE(Board().inspace);
}

// The autoplay of the main menu: the scene starts with the autopilot on.
class AutoPilotSurvivorTest : public test::AutoPilotTest {};

TEST_F(AutoPilotSurvivorTest, ASceneStartedWithAutoplayOnSwitchesTheAutopilotOn) {
    S::autopilotscenesurvivor = 1;
    Load();
    Frames(1);
    EXPECT_TRUE(Board().autopilononoff);
    // The focus was not yet on the pad at the start; the switch-on look 5 s later finds it.
    Board().camerafocus = focus::kLaunchPad;
    Seconds(5.1);
    EXPECT_TRUE(Board().autolaunch);
}

// The pad's camera has the focus for the first moments of every scene, also of one that goes on
// in space 0.1 s later: no pad launch is started beside the drone; the look 5 s later finds it.
class PadFocusAtStart : public Script {
  public:
    void OnStart() override {
        if (S* board = FindScript<S>()) board->camerafocus = focus::kLaunchPad;
    }
};

TEST_F(AutoPilotSurvivorTest, AGameGoingOnInSpaceStartsNoPadLaunchAtTheSceneStart) {
    director.Register("Game", [this](Scene& scene) {
        scene.CreateObject("Camera").Add<PadFocusAtStart>();  // starts before the autopilot
        Build(scene);
    });
    S::autopilotscenesurvivor = 1;
    for (const bool inSpace : {false, true}) {
        S::startselector = inSpace ? 1 : 0;
        Load();
        Frames(1);
        EXPECT_TRUE(Board().autopilononoff);
        EXPECT_EQ(Board().autolaunch, !inSpace) << (inSpace ? "in space" : "on the pad");
        if (!inSpace) continue;
        Board().camerafocus = focus::kDrone;  // the drone created in space
        Seconds(5.1);
        EXPECT_TRUE(Board().inspace) << "the space autopilots take over";
    }
}

TEST_F(AutoPilotSurvivorTest, WithoutAutoplayTheAutopilotStartsOff) {
    Load();
    Board().camerafocus = focus::kLaunchPad;
    Seconds(6);
    EXPECT_FALSE(Board().autopilononoff);
    EXPECT_FALSE(Board().autolaunch);
}

}  // namespace
}  // namespace oy
