// The mission-two autopilot: its start on `inspace`, the target choice by build stage and state,
// the build-location placements of mission one with their Build, Land and dock wait, the
// stand-aside below mission two, the moon docking and the moon landing placement, and the
// take-over when the autopilot is switched off.

#include "autopilot/AUtoPilotSpaceBrief.hpp"

#include <gtest/gtest.h>

#include <string>

#include "autopilot/PlacementFixture.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "state/AnimationController.hpp"

namespace oy {
namespace {

using A = AnimationController;
using B = AUtoPilotSpaceBrief;
using F = AutoPilotFailures;
using J = StandardSatelliteControl;
using S = StaticsnVariables;

// The fixture adds only a way to read back what a choice has scheduled. The scripts and bodies it
// refers to, such as brief, ministation and drone, come from PlacementTest.
class AUtoPilotSpaceBriefTest : public test::PlacementTest {
  protected:
    // What a choice started: the names pending on the autopilot and the junk autopilots.
    std::string Pending() {
        struct Step {
            const Script* script;
            const char* name;
        };
        // Names come out in this table's order, not in the order they will run, so an expected
        // text such as "Build Land" has to follow it. Acquisition and MoonLanding are not listed,
        // so an empty result does not rule them out; the tests that care about those ask for them
        // by name.
        const Step steps[] = {
            {brief, "Build"},
            {brief, "Land"},
            {brief, "AllStop"},
            {brief, "SelectTarget"},
            {brief, "MoonLandingAcquire"},
            {ministation, "Module1"},
            {ministation, "Module4"},
            {telescopes, "Telescope1"},
            {telescopes, "Telescope2"},
            {satellites, "Sat1"},
        };
        std::string out;
        for (const Step& step : steps) {
            // The space goes in front of each name but the first, so one pending step reads
            // "Module1" and none reads as an empty string.
            if (Scheduled(*step.script, step.name))
                out += std::string(out.empty() ? "" : " ") + step.name;
        }
        return out;
    }
};

// One row holds the state set before SelectTarget, then where the drone must be right after the
// call and which steps must be pending.
struct Choice {
    int stage;
    bool payload;
    int failuretest;
    int ministation;
    int telescopes;  // captured: 0, 1 (the first), 2 (both)
    Vec2 placed;     // where the drone is put at once
    const char* pending;
};

TEST_F(AUtoPilotSpaceBriefTest, SelectTargetChoosesByStagePayloadTestsAndJunkLeft) {
    const Vec2 start = kDroneStart;
    const Vec2 build = B::kBuildLocation;
    const Vec2 dock = kIntoConstructionDock.position;
    // The rows fix the order of precedence. At stage 7 test 0 is pending too, yet the drone docks,
    // so a payload comes before the tests. A failuretest of 5 means none pending. A ministation
    // value of 3 gives Module4 even with both telescopes captured, and only the rows with 100 get
    // as far as the telescopes and Sat1.
    const Choice choices[] = {
        {0, false, 5, 0, 0, build, "Build Land"},
        {2, true, 5, 0, 0, build, "Build Land"},
        {3, false, 5, 0, 0, build, "Build AllStop"},
        // A payload docked is delivered first, at any stage.
        {7, true, 0, 0, 0, dock, "SelectTarget"},
        {13, true, 5, 100, 2, dock, "SelectTarget"},
        // Pending tests before any junk: the first test places the drone at once.
        {4, false, 0, 0, 0, {0, 2000}, ""},
        {12, false, 3, 100, 2, {0, 8800}, ""},
        {4, false, 5, 0, 0, start, "Module1"},
        {9, false, 5, 3, 2, start, "Module4"},
        {9, false, 5, 100, 0, start, "Telescope1"},
        {9, false, 5, 100, 1, start, "Telescope2"},
        {12, false, 5, 100, 2, start, "Sat1"},
        {13, false, 5, 100, 2, B::kOverMoonVehicle.position, "MoonLandingAcquire"},
        {14, false, 5, 100, 2, start, ""},
        {20, true, 5, 100, 2, dock, "SelectTarget"},
    };
    for (const Choice& c : choices) {
        // A fresh scene for each row keeps the steps and the drone position of the row before out
        // of this one. It has to come before the assignments, because a scene start itself resets
        // values such as failuretest.
        Load();
        S::buildstation = c.stage;
        Board().payloadbool = c.payload;
        F::failuretest = c.failuretest;
        S::ministationstateint = c.ministation;
        // The count becomes two flags: 1 sets only the first telescope, 2 sets both.
        J::telescopestate1 = c.telescopes >= 1;
        J::telescopestate2 = c.telescopes >= 2;
        brief->SelectTarget();
        const std::string what = "stage " + std::to_string(c.stage) + (c.payload ? " docked" : "");
        EXPECT_EQ(Pending(), c.pending) << what;
        // In the junk rows the expected place is the start position, so this also checks that
        // choosing a junk target does not move the drone at once.
        EXPECT_NEAR(At(*drone).x, c.placed.x, 1e-3f) << what;
        EXPECT_NEAR(At(*drone).y, c.placed.y, 1e-3f) << what;
    }
}

TEST_F(AUtoPilotSpaceBriefTest, ItStartsTenSecondsAfterInspaceRisesOnceWhileTheAutopilotIsOn) {
    Load();
    S::buildstation = 6;
    Board().autopilononoff = false;
    Board().inspace = true;
    // Twelve seconds is longer than the ten-second delay, so a start that ignored the switch would
    // show here.
    Seconds(12);
    EXPECT_EQ(Pending(), "") << "off: nothing starts";
    Board().autopilononoff = true;
    Seconds(0.1);
    EXPECT_TRUE(Scheduled(*brief, "Acquisition"));
    // The 0.1 s already run counts towards the ten seconds, which leaves about 9.9.
    EXPECT_NEAR(SecondsUntilRun(*brief, "Acquisition", 11), 9.9, 0.1);
    EXPECT_EQ(Pending(), "Module1");
    // Module1 is dropped so that the junk mission does not run on during the next 20 seconds,
    // which are there only to show that no second start follows.
    ministation->Stop();
    Seconds(20);
    EXPECT_FALSE(Scheduled(*brief, "Acquisition")) << "once per rise of the flag";
    Board().inspace = false;
    // Frames must run while the flag is down. If it were cleared and set again between two frames,
    // no drop could be noticed and no new rise would follow.
    Seconds(0.1);
    Board().inspace = true;
    Seconds(0.1);
    EXPECT_TRUE(Scheduled(*brief, "Acquisition")) << "again after the flag dropped";
}

TEST_F(AUtoPilotSpaceBriefTest, TheSceneStartClearsInspace) {
    Load();
    // The other tests raise the flag by hand after loading, and that is a rise only because the
    // scene starts with it down.
    EXPECT_FALSE(Board().inspace);
}

TEST_F(AUtoPilotSpaceBriefTest, MissionOnePlacesAtTheBuildLocationBuildsAndLandsAMinuteLater) {
    Load();
    S::buildstation = 1;
    Board().payloadbool = true;
    drone->SetVelocity({3, 4});
    drone->SetRotation(90);
    // The drone's speed is also kept in this static variable, so the placement has to clear it as
    // well as the body's velocity. The rotation of 90 is kept.
    S::cmdmodxvelocity = 3;
    brief->Acquisition();
    EXPECT_EQ(Pending(), "") << "mission one below stage 4 is the steering autopilot's";
    brief->SelectTarget();
    ExpectPlaced(*drone, {B::kBuildLocation, 90, {0, 0}});
    EXPECT_EQ(S::cmdmodxvelocity, 0);
    EXPECT_NEAR(SecondsUntilRun(*brief, "Build", 3), 2, 0.05);
    EXPECT_EQ(S::buildstation, 2) << "the Build button was pressed";
    // Landing toggles the gear instead of setting it, so the value before the step is needed to
    // see the change. The 58 s run from the Build step, which came 2 s after the placement, and so
    // make up the full minute.
    const bool gear = Board().reentry;
    EXPECT_NEAR(SecondsUntilRun(*brief, "Land", 60), 58, 0.05);
    EXPECT_NE(Board().reentry, gear) << "the gear toggled";
    ExpectPlaced(*drone, B::kLandingArea);
}

TEST_F(AUtoPilotSpaceBriefTest, AtStageThreeItWaitsInFiveSecondStepsForTheConstructionDock) {
    Load();
    S::buildstation = 3;
    // With the animator at 3 the construction dock does not count as there, which keeps the wait
    // going until the test sets 4.
    A::animator = 3;
    Board().payloadbool = true;
    brief->SelectTarget();
    SecondsUntilRun(*brief, "Build", 3);
    EXPECT_EQ(S::buildstation, 4);
    // Each poll stops the drone (here set moving again after each) until the dock is there.
    double next = 8;  // the first, 10 s after the placement
    for (int poll = 0; poll < 4; ++poll) {
        // Each poll needs a moving drone to stop. Without this, every poll after the first would
        // find a speed of 0 and prove nothing.
        drone->SetVelocity({0.5f, 0.5f});
        Seconds(next - 0.1);
        EXPECT_EQ(drone->Velocity().x, 0.5f) << "poll " << poll << " early";
        EXPECT_EQ(Pending(), "AllStop");
        Seconds(0.2);
        EXPECT_EQ(drone->Velocity().x, 0) << "poll " << poll;
        // The checks end 0.1 s after a poll, so 4.9 s remain until the next. The coming pass looks
        // at 4.8 s, just before that poll, and again 0.2 s later, just after it.
        next = 5 - 0.1;
    }
    A::animator = 4;
    Seconds(5);
    EXPECT_EQ(Pending(), "Module1") << "the junk mission begins";
}

TEST_F(AUtoPilotSpaceBriefTest, BelowMissionTwoItStandsAsideUntilTheStageReachesFour) {
    Load();
    S::buildstation = 3;
    A::animator = 3;
    brief->Acquisition();
    Seconds(30);
    EXPECT_EQ(At(*drone).x, kDroneStart.x) << "the steering autopilot flies mission one";
    EXPECT_EQ(Pending(), "");
    // The test does not call Acquisition again: the waiting autopilot has to notice the new stage
    // by itself within the next 5 seconds and go over to the dock wait.
    S::buildstation = 4;  // the fuel pod delivered
    Seconds(5);
    EXPECT_TRUE(Scheduled(*brief, "AllStop"));
    A::animator = 4;  // the construction dock assembled
    Seconds(5);
    EXPECT_EQ(Pending(), "Module1");
}

TEST_F(AUtoPilotSpaceBriefTest, AtStageThirteenTheDroneDocksAndTheMoonVehicleIsPutOverTheMoon) {
    Load();
    S::buildstation = 13;
    brief->Acquisition();
    ExpectPlaced(*drone, B::kOverMoonVehicle);
    EXPECT_NEAR(SecondsUntilRun(*brief, "MoonLandingAcquire", 5), 4, 0.05);
    // The vehicle must still be at its start when MoonLandingAcquire runs. It is moved only by
    // MoonLanding, 3 s later and so about 7 s after the drone was placed.
    EXPECT_EQ(At(*vehicle).x, kVehicleStart.x);
    EXPECT_NEAR(SecondsUntilRun(*brief, "MoonLanding", 4), 3, 0.05);
    ExpectPlaced(*vehicle, B::kOverTheMoon);
}

TEST_F(AUtoPilotSpaceBriefTest, SwitchedOffEveryPendingPlacementStopsAndItStartsAnewWhenOn) {
    Load();
    S::buildstation = 5;
    Board().inspace = true;
    Seconds(10.1);
    // The test stops here if nothing is pending, since switching off would then have nothing to
    // cancel.
    ASSERT_EQ(Pending(), "Module1");
    Board().autopilononoff = false;
    Seconds(5);
    EXPECT_EQ(Pending(), "");
    EXPECT_EQ(At(*drone).x, kDroneStart.x) << "the player's drone is not moved";
    Board().autopilononoff = true;
    Seconds(0.1);
    // The inspace flag stayed up all along, so switching off and on is enough for a new start,
    // with no new rise of the flag.
    EXPECT_TRUE(Scheduled(*brief, "Acquisition"));
}

}  // namespace
}  // namespace oy
