/*
 * Runs an automatic launch frame by frame and checks its two halves: the chain of timed steps that
 * works the launch panel, and the formation flight of drone and rocket after it. Each test sets
 * inputs on the blackboard, the panel or the static variables, runs frames, and reads back flags,
 * log lines and angles. The flight passes through launchcommandmob, payloadsync and dock in that
 * order, each opening the next phase. Formation sets up the state at the end of the chain
 * directly, so a test can enter the flight at the phase it needs by raising the flags before it.
 */
#include "autopilot/AutoPilotLaunch.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autopilot/AutoPilotFixture.hpp"
#include "state/CameraFocus.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class AutoPilotLaunchTest : public test::AutoPilotTest {
  protected:
    // The base class only registers the scene, so it has to run first. The extra frame lets the
    // scripts run once while no launch is on, before a test changes anything.
    void SetUp() override {
        AutoPilotTest::SetUp();
        Load();
        Frames(1);
    }
    DashboardLaunch& Panel() { return *Active().FindScript<DashboardLaunch>(); }

    // A rocket picture and a drone for the formation flight, handed to the autopilot as its
    // two look-ups would, with the drone found and the chain running.
    void Formation(float rocketAngle, float droneAngle) {
        SceneObject& body = Active().CreateObject("Rocket");
        // The lean goes on the picture, a child of the rocket body, and the picture's handle is
        // what the autopilot gets, so the body itself stays at 0.
        SceneObject& picture = Active().CreateObject("RedesignedRocket", &body);
        picture.transform.SetEulerAngles({0, 0, rocketAngle});
        SceneObject& drone = Active().CreateObject("Drone0");
        drone.transform.SetEulerAngles({0, 0, droneAngle});
        Launch().rocket = picture.Handle();
        Launch().commandmod = drone.Handle();
        Launch().launchcommandmob = true;
        // The idle value is 1, as the test that clears autolaunch shows. Setting 0 keeps the
        // autolaunch flag raised below from starting the chain during the flight.
        Launch().int2 = 0;  // the chain itself has long started
        Board().autolaunch = true;
        Board().camerafocus = focus::kDrone;
    }
    // The speed sums a (drone) and b (rocket), split evenly over the two axes.
    static void Speeds(float a, float b) {
        // Only the sums matter to these tests: Speeds(59.9f, 60) gives the drone 29.95 on each
        // axis and the rocket 30.
        S::cmdmodxvelocity = S::cmdmodyvelocity = a / 2;
        S::rocketxvelocity = S::rocketyvelocity = b / 2;
    }
    float DroneAngle() { return Launch().commandmod.Get()->transform.EulerAngles().z; }
};

// Each waiting step of the chain: what lets it go, and how its press shows.
struct WaitingStep {
    const char* step;
    std::function<void()> release;
    std::function<bool()> pressed;
};

TEST_F(AutoPilotLaunchTest, EachWaitingStepPollsEverySecondUntilItsConditionHolds) {
    // Both tanks start well filled so that neither separation is due early; the releases below
    // bring them down to 100 and 0.
    S::rocketstage1fuel = 1400;
    S::rocketstage2fuel = 1400;
    Board().autolaunch = true;
    Frames(2);
    ASSERT_TRUE(Said("LaunchPad# Launch reload initiated"));
    EXPECT_EQ(DashboardLaunch::triggerlaunch, 1);

    S& board = Board();
    // The inner function keeps its own copy of the line pointer, so it can still be called after
    // this helper has returned.
    auto said = [this](const char* line) { return [this, line] { return Said(line); }; };
    const WaitingStep steps[] = {
        {"LaunchRocket2", [] { DashboardLaunch::triggerlaunch = 2; },
         said("LaunchPad# Fuel-up initiated")},
        {"LaunchRocket3", [&board] { board.autopilotlaunch = true; },
         said("LaunchPad# Retract gangways initiated")},
        {"Go", [&board] { board.gobool = true; },
         said("MissionControl# Launch sequence initiated")},
        {"Stage1Seperation", [] { S::rocketstage1fuel = 100; },
         [&board] { return board.stage1sep; }},
        {"Stage2Seperation", [] { S::rocketstage2fuel = 0; }, [&board] { return board.stage2sep; }},
    };
    for (const WaitingStep& step : steps) {
        // This spans at least three polls with the condition unmet, so a step that went on after a
        // fixed delay would be caught.
        Seconds(3.5);
        EXPECT_FALSE(step.pressed()) << step.step << " went on before its condition";
        step.release();
        // The release falls somewhere between two polls, so the wait can be anything up to one
        // second, plus one frame. A step that never goes on gives -1 and fails the first check.
        const double waited = SecondsUntil(step.pressed, 3);
        EXPECT_GT(waited, 0) << step.step;
        EXPECT_LE(waited, 1.0 + 1.0 / 30) << step.step << " did not poll every second";
    }
    // The panel eject a second after the peak, the drone looked up 2 s after that.
    EXPECT_GT(SecondsUntil([&] { return Board().stage3sep; }, 3), 0.9);
    // The flag must still be down when the panel is ejected, otherwise the wait measured next
    // would come out as 0.
    EXPECT_FALSE(Launch().launchcommandmob);
    EXPECT_GT(SecondsUntil([&] { return Launch().launchcommandmob; }, 3), 1.9);
}

TEST_F(AutoPilotLaunchTest, ClearingAutolaunchEndsTheChainAndReturnsToIdle) {
    Board().autolaunch = true;
    Frames(2);
    ASSERT_EQ(DashboardLaunch::triggerlaunch, 1);
    // The three flight flags are raised by hand, since the chain has not got that far, so that
    // their clearing can be seen.
    Launch().launchcommandmob = true;
    Launch().payloadsync = true;
    Launch().dock = true;
    Board().autolaunch = false;
    Frames(1);
    EXPECT_FALSE(Launch().launchcommandmob || Launch().payloadsync || Launch().dock);
    EXPECT_EQ(Launch().int1, 0);
    EXPECT_EQ(Launch().int2, 1);
    // The waiting step finds the launch over and polls no more.
    DashboardLaunch::triggerlaunch = 2;
    // The condition of the waiting step now holds and several polls would fit in this time, so the
    // missing log line can only come from the launch being over.
    Seconds(3);
    EXPECT_FALSE(Said("LaunchPad# Fuel-up initiated"));
}

TEST_F(AutoPilotLaunchTest, TheClimbTurnsTheRocketOnlyOutsideTheStressBand) {
    Board().autolaunch = true;
    Frames(2);
    Board().camerafocus = focus::kRocket;
    // The marker lies inside the slider's range of -3 to 3 and differs from the two values the
    // autopilot writes, 2 and 0, so finding it again means nothing was written.
    constexpr float kUntouched = -1;
    struct Case {
        float stress;
        float slider;
    };
    // Both ends belong to the band: 1.99 still turns the rocket with 2 and 8.01 sets 0, while
    // exactly 2 and exactly 8 leave the slider alone.
    const Case cases[] = {{0.5f, 2},       {1.99f, 2}, {2, kUntouched}, {5, kUntouched},
                          {8, kUntouched}, {8.01f, 0}, {10, 0}};
    for (const Case& c : cases) {
        slider->SetValue(kUntouched);
        Panel().launchstressvalue = c.stress;
        Frames(1);
        EXPECT_FLOAT_EQ(slider->Value(), c.slider) << "stress " << c.stress;
    }
    // Without an automatic launch the slider is the player's.
    Board().autolaunch = false;
    slider->SetValue(kUntouched);
    // During a launch a stress of 1 would set the slider to 2, so the marker staying put shows
    // that the flag decides.
    Panel().launchstressvalue = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(slider->Value(), kUntouched);
}

TEST_F(AutoPilotLaunchTest, TheDronePullsAheadThenTurnsRoundSevenAndAHalfSecondsLater) {
    Formation(308, 308);
    Speeds(59.9f, 60);
    Frames(1);
    EXPECT_TRUE(Board().navthrustup);
    Speeds(60.2f, 60);
    Frames(1);
    EXPECT_FALSE(Board().navthrustup);
    // The two waits bracket the delay of 7.5 s: nothing yet after about 7.3 s, turned round by
    // about 7.6 s.
    Seconds(7.3);
    EXPECT_FALSE(Launch().payloadsync);
    Seconds(0.3);
    EXPECT_TRUE(Launch().payloadsync);
    EXPECT_EQ(Launch().payloadsyncint, 1);
}

TEST_F(AutoPilotLaunchTest, AlignmentTurnsTheDroneOntoTheRocketsReversedHeading) {
    // The reversed heading is 308 - 180 = 128. At 300 the drone is far outside the window of 126
    // to 130, so it has to turn.
    Formation(308, 300);
    Speeds(61, 60);
    Launch().payloadsync = true;
    Frames(1);
    EXPECT_TRUE(Board().navthrusttopleft) << "outside the window it turns";
    // Inside the window (128 +- 2): put exactly on the heading, the turn stops, the approach
    // follows a second later.
    Launch().commandmod.Get()->transform.SetEulerAngles({0, 0, 129.5f});
    // 129.5 is 1.5 off the heading and so inside the window; the next frame must set the angle to
    // exactly 128, not just stop the turn.
    Frames(1);
    EXPECT_FLOAT_EQ(DroneAngle(), 128);
    EXPECT_FALSE(Board().navthrusttopleft);
    EXPECT_FALSE(Launch().dock);
    Seconds(1.1);
    EXPECT_TRUE(Launch().dock);
    EXPECT_EQ(Launch().dockint, 1);
}

TEST_F(AutoPilotLaunchTest, NoAlignmentWhileTheRocketLeansNoFurtherThan180) {
    for (const float rocketAngle : {0.0f, 90.0f, 180.0f}) {
        // Each pass creates a new pair of objects and hands over their handles, so DroneAngle
        // reads the newest drone although the earlier ones are still in the scene.
        Formation(rocketAngle, 300);
        Speeds(61, 60);
        Launch().payloadsync = true;
        Board().navthrusttopleft = false;
        Seconds(3);
        EXPECT_FALSE(Board().navthrusttopleft) << "rocket at " << rocketAngle;
        EXPECT_FLOAT_EQ(DroneAngle(), 300) << "rocket at " << rocketAngle;
        EXPECT_FALSE(Launch().dock) << "rocket at " << rocketAngle;
    }
}

TEST_F(AutoPilotLaunchTest, TheApproachSlowsTheDroneBelowTheRocketAndCompletesTheLaunch) {
    // The drone already has the reversed heading of 128, so no turn is due. Facing backwards, the
    // same upward thrust that pulled it ahead now slows it down.
    Formation(308, 128);
    Launch().payloadsync = true;
    Launch().dock = true;
    Speeds(60, 60);
    Frames(1);
    EXPECT_TRUE(Board().navthrustup) << "still too fast to come back";
    // At 59.1 the drone is 0.9 slower than the rocket, which ends the thrust; at equal speeds it
    // still went on.
    Speeds(59.1f, 60);
    Frames(1);
    EXPECT_FALSE(Board().navthrustup);
    // The two waits bracket the last delay of about one second: the launch is still on after 0.9 s
    // and complete by 1.1 s.
    Seconds(0.9);
    EXPECT_TRUE(Board().autolaunch);
    Seconds(0.2);
    EXPECT_FALSE(Board().autolaunch);
    EXPECT_TRUE(Board().launchcomplete);
}

}  // namespace
}  // namespace oy
