#include <gtest/gtest.h>

#include <string>

#include "dashboard/DashboardIndicators.hpp"
#include "drone/StandardCommandModLand.hpp"
#include "drone/StandardCommandModMover.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr float kTick = 0.02f;
// The speed one physics tick of a canopy force gives the drone of mass 1.
float Kick(float factor) {
    return factor * StandardCommandModMover::kForceUnit * kTick;
}

// A drone with its body (no gravity, no flight model: the test sets the blackboard's height and
// vertical speed itself), the landing control and its hidden canopy, beside the blackboard, a
// recording log and the navigation indicators (for the aborted-launch mark).
class LandingTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            indicators = &scene.CreateObject("Indicators").Add<DashboardIndicators>();
            SceneObject& drone = scene.CreateObject("Drone0");
            body = &drone.Add<PhysicsBody>();
            body->SetGravityScale(0);
            land = &drone.Add<StandardCommandModLand>();
            SceneObject& canopy = scene.CreateObject("Parachute", &drone);
            canopy.SetActive(false);
            land->parachute = canopy.Handle();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = S::Instance();
        S::landreset = 10;
    }

    Scene& Active() { return *director.Active(); }
    // The drone at height y falling at vy, as the flight model would publish it.
    void Falling(float y, float vy) {
        S::cmdmody = y;
        S::cmdmodyvelocity = vy;
        body->SetVelocity({body->Velocity().x, vy});
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Active().FrameTick();
    }
    bool CanopyShown() const { return land->parachute->IsActiveSelf(); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& said : log->said) n += said == line ? 1 : 0;
        return n;
    }

    SceneDirector director;
    GameLoop loop{director};
    S* board = nullptr;
    test::RecordingLog* log = nullptr;
    DashboardIndicators* indicators = nullptr;
    PhysicsBody* body = nullptr;
    StandardCommandModLand* land = nullptr;
};

TEST_F(LandingTest, AutomaticDeploymentFollowsTheFallSpeedAllowedByHeight) {
    struct Case {
        float y, vy;
        bool deploys;
    };
    const Case cases[] = {
        {60, -31, true},    {60, -29, false}, {20, -16, true},  {99, -31, true},
        {100, -45, false},  // from 100 up only the dashboard offers the parachute
        {51, -30, false},   {50, -21, true},  {50, -19, false}, {26, -21, true},
        {25, -30, false},  // 25 itself lies between the bands
        {24, -15.5f, true}, {11, -15, false}, {10, -30, false}, {5, -40, false},
    };
    for (const Case& c : cases) {
        board->parachuteenable = false;
        Falling(c.y, c.vy);
        Frames(1);
        EXPECT_EQ(board->parachuteenable, c.deploys) << "height " << c.y << " speed " << c.vy;
    }
}

TEST_F(LandingTest, ComingDownBelow800ArmsTheAbortSystemOnceAndOffersTheParachute) {
    Falling(900, -20);
    Frames(3);
    Falling(790, 5);  // climbing: not yet the landing phase
    Frames(3);
    EXPECT_FALSE(land->land);
    EXPECT_EQ(Count("CommandMod# Landing abort system armed"), 0);
    Falling(790, -1);
    Frames(2);
    EXPECT_TRUE(land->land);
    EXPECT_TRUE(board->parachutepanel);
    board->parachutepanel = false;
    Falling(900, 10);  // back up and down again: the line is not repeated
    Frames(3);
    Falling(700, -5);
    Frames(3);
    EXPECT_EQ(Count("CommandMod# Landing abort system armed"), 1);
    EXPECT_FALSE(board->parachutepanel);
}

TEST_F(LandingTest, AfterAnAbortedLaunchNothingIsOfferedButTheParachutesStillOpenByThemselves) {
    indicators->aborttext = true;
    Falling(700, -35);
    Frames(5);
    EXPECT_TRUE(land->land);
    EXPECT_EQ(Count("CommandMod# Landing abort system armed"), 0);
    EXPECT_FALSE(board->parachutepanel);
    Falling(60, -31);
    Frames(1);
    EXPECT_TRUE(board->parachuteenable);
}

TEST_F(LandingTest, ADroneHangingAt20DegreesTurnsAnticlockwiseThrough340BeforeTheCanopyOpens) {
    body->SetRotation(20);
    board->parachuteenable = true;
    S::mainenginethrustlevel = 0.6f;
    board->navthrustleft = true;
    Falling(400, -12);
    // 4 degrees a frame (200 degrees a second times the physics step) from 20 to a full turn;
    // the turn's rounding may leave one more step of it past 360.
    float turned = 0;
    float last = 20;
    int frames = 0;
    while (!CanopyShown() && frames < 200) {
        Frames(1);
        ++frames;
        const float now = body->Rotation();
        if (!CanopyShown()) {
            ASSERT_NEAR(NormalizeDegrees(now - last), 4, 1e-3f) << "frame " << frames;
            turned += 4;
        }
        last = now;
    }
    EXPECT_GE(turned, 340);
    EXPECT_LE(turned, 344);
    EXPECT_FLOAT_EQ(body->Rotation(), 0);
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0);
    EXPECT_FALSE(board->navthrustleft);
    EXPECT_EQ(Count("CommandMod# Parachutes enabled"), 0);
    Frames(1);
    EXPECT_EQ(Count("CommandMod# Landing abort system triggered"), 1);
    EXPECT_EQ(Count("CommandMod# Parachutes enabled"), 1);
}

TEST_F(LandingTest, UnderTheCanopyTheFallIsHeldToTheSpeedAllowedByHeightAndTheDriftDamped) {
    struct Case {
        float y, vy, vx;
        float expectedVy, expectedVx;  // after the frame and one physics tick
    };
    // The hold pushes back to the allowed speed, by at most the force of 100 in one tick.
    const Case cases[] = {
        {750, -21, 0, -20, 0},
        {750, -19, 0.4f, -19, 0.4f},
        {750, -40, 0, -40 + Kick(100), 0},
        {400, -16, -1, -15, -1 + Kick(2)},
        {400, -30, 0, -30 + Kick(100), 0},
        {200, -11, 2, -10, 2 - Kick(2)},
        {200, -9, -0.4f, -9, -0.4f},
        {50, -8, 0, -7, 0},
        {50, -6, 0, -6, 0},
        {10, -4, 0, -3, 0},
        {10, -2.5f, 0, -2.5f, 0},
    };
    board->parachuteenable = true;
    for (const Case& c : cases) {
        body->SetVelocity({c.vx, c.vy});
        Falling(c.y, c.vy);
        Frames(1);
        Active().PhysicsTick();
        EXPECT_NEAR(body->Velocity().y, c.expectedVy, 1e-3f) << "height " << c.y;
        EXPECT_NEAR(body->Velocity().x, c.expectedVx, 1e-3f) << "height " << c.y;
    }
}

TEST_F(LandingTest, TouchingDownUnderTheCanopyCostsASignalPointEverySixFramesUntilTheFlightEnds) {
    StandardSignalControl::signalstrength = 10;
    board->parachuteenable = true;
    Falling(2, -5);
    loop.RunFrame();
    Falling(2, -5);
    const int expected[] = {10, 10, 10, 10, 9, 9, 9, 9, 9, 9, 8};  // after frames 2 to 12
    for (int points : expected) {
        loop.RunFrame();
        S::cmdmody = 2;  // the test holds the drone on the ground
        S::cmdmodyvelocity = -5;
        EXPECT_EQ(S::landreset, points);
    }
    // The flight ends 8 seconds after the parachute lines, written in the second frame.
    while (Active().GetClock().Time() < 2.0 / 30 + 8 - 1e-6) {
        EXPECT_GT(StandardSignalControl::signalstrength, 0) << Active().GetClock().Time();
        loop.RunFrame();
        S::cmdmody = 2;
        S::cmdmodyvelocity = -5;
    }
    EXPECT_EQ(StandardSignalControl::signalstrength, 0);
    EXPECT_EQ(S::landreset, 0) << "the points run out and stop there";
}

TEST_F(LandingTest, HardTouchdownsWithoutParachutesCountOnlyFasterThan15AndWhilePointsAreLeft) {
    struct Case {
        float y, vy;
        int startPoints, points;  // after 6 frames
    };
    const Case cases[] = {
        {5, -16, 10, 9}, {5, -15, 10, 10}, {9.9f, -16, 10, 9}, {10, -16, 10, 10}, {5, -16, 0, 0},
    };
    for (const Case& c : cases) {
        land->delaytimer = StandardCommandModLand::kHardLandingFrames;
        S::landreset = c.startPoints;
        Falling(c.y, c.vy);
        Frames(6);
        EXPECT_EQ(S::landreset, c.points) << "height " << c.y << " speed " << c.vy;
        EXPECT_FALSE(board->parachuteenable);
    }
}

}  // namespace
}  // namespace oy
