// The return to Earth: the bands down to the hover 1200 above the landing mark and across to it,
// the hover that is never left by a drone at or below it, the final descent with the gear down
// and the soft last units, the throttle by sink rate, and the end at the recovery.

#include <gtest/gtest.h>

#include "autopilot/AutopilotFixture.hpp"
#include "autopilot/ReturnToEarthManoeuvre.hpp"

namespace oy {
namespace {

using R = ReturnToEarthManoeuvre;
using S = StaticsnVariables;

class ReturnToEarthManoeuvreTest : public test::AutopilotTest {
  protected:
    static constexpr float kHover = kEarthTarget.y + R::kHover;
    // Acquired with nothing docked at stage 0: the return to Earth, one step already run.
    void StartReturn(Vec2 from, Vec2 velocity = {}) {
        BuildAt(from, R::kHeading);
        body->SetVelocity(velocity);
        Acquire();
        ASSERT_EQ(Manoeuvre(), "land");
    }
};

struct Band {
    float distance;
    float min, max;  // 0-0 with `done`: stopped
    bool done;
};

TEST_F(ReturnToEarthManoeuvreTest, DownToTheHoverTheBandFollowsTheHeightAbove) {
    const Band cases[] = {
        {1001, 30, 31, false},     {1000, 20, 21, false}, {300, 10, 11, false},
        {100, 5, 6, false},        {50, 2, 3, false},     {10, 0.5f, 0.9f, false},
        {1.5f, 0.5f, 0.9f, false}, {0.5f, 0, 0, true},
    };
    for (const Band& c : cases) {
        StartReturn({kEarthTarget.x + 500, kHover + c.distance}, {-3, -4});
        EXPECT_TRUE(pilot->movedown) << c.distance;
        EXPECT_EQ(pilot->yproximity, c.done) << c.distance;
        if (c.done) {
            EXPECT_EQ(body->Velocity().y, 0);
        } else {
            EXPECT_FLOAT_EQ(pilot->miny, c.min) << c.distance;
            EXPECT_FLOAT_EQ(pilot->maxy, c.max) << c.distance;
        }
    }
}

TEST_F(ReturnToEarthManoeuvreTest, AcrossToTheMarkTheBandFollowsTheDistanceBothWays) {
    const Band cases[] = {{1001, 30, 31, false}, {301, 20, 21, false}, {101, 10, 11, false},
                          {51, 5, 6, false},     {11, 2, 3, false},    {5, 2, 3, false},
                          {1, 0, 0, true}};
    for (const float side : {1.0f, -1.0f}) {
        for (const Band& c : cases) {
            StartReturn({kEarthTarget.x - side * c.distance, kHover + 2000}, {side * 2, 0});
            EXPECT_EQ(pilot->xproximity, c.done) << c.distance;
            if (c.done) {
                EXPECT_FALSE(pilot->moveleft || pilot->moveright);
                EXPECT_EQ(body->Velocity().x, 0);
                continue;
            }
            EXPECT_EQ(pilot->moveright, side > 0) << c.distance;
            EXPECT_EQ(pilot->moveleft, side < 0) << c.distance;
            EXPECT_FLOAT_EQ(pilot->minx, c.min) << c.distance;
            EXPECT_FLOAT_EQ(pilot->maxx, c.max) << c.distance;
        }
    }
}

// Lined up first, the drone comes down at 20-21 and counts the hover reached 200 above it,
// without stopping: the final descent takes over from there.
TEST_F(ReturnToEarthManoeuvreTest, LinedUpItComesDownFastAndDoesNotStopAtTheHover) {
    StartReturn({kEarthTarget.x, kHover + 250}, {0, -20});
    Tick();
    EXPECT_TRUE(pilot->xproximity);
    EXPECT_FALSE(pilot->yproximity);
    EXPECT_FLOAT_EQ(pilot->miny, 20);
    EXPECT_FLOAT_EQ(pilot->maxy, 21);
    body->SetPosition({kEarthTarget.x, kHover + 150});
    Tick();
    EXPECT_TRUE(pilot->yproximity);
    EXPECT_EQ(body->Velocity().y, -20);
}

TEST_F(ReturnToEarthManoeuvreTest, AtOrBelowTheHoverTheFinalDescentNeverStarts) {
    for (const float below : {0.0f, 40.0f}) {
        StartReturn({kEarthTarget.x, kHover - below});
        for (int i = 0; i < 20; ++i) Tick();
        EXPECT_TRUE(pilot->xproximity);
        EXPECT_FALSE(pilot->yproximity);
        EXPECT_FALSE(pilot->movedown);
        EXPECT_FALSE(board->reentry);
    }
}

// Straight down over the mark: 10-11 to 100 above it, then gear down and 2-3, and the soft band
// for the last units so that the touch-down is no faster than 1 unit/s.
TEST_F(ReturnToEarthManoeuvreTest, TheFinalDescentLowersTheGearAndEndsSoft) {
    const Band cases[] = {{150, 10, 11, false},
                          {101, 10, 11, false},
                          {99.5f, 2, 3, true},
                          {R::kSoftFrom + 1, 2, 3, true},
                          {R::kSoftFrom - 0.1f, 0.5f, 0.9f, true},
                          {0.5f, 0.5f, 0.9f, true}};
    for (const Band& c : cases) {
        StartReturn({kEarthTarget.x, kEarthTarget.y + c.distance});
        pilot->xproximity = pilot->yproximity = true;
        Tick();
        EXPECT_TRUE(pilot->movedown);
        EXPECT_FALSE(pilot->moveup);
        EXPECT_FLOAT_EQ(pilot->miny, c.min) << c.distance;
        EXPECT_FLOAT_EQ(pilot->maxy, c.max) << c.distance;
        EXPECT_EQ(board->reentry, c.done) << c.distance;  // `done` here: the gear is down
    }
    EXPECT_LE(R::kSoft.max, 1.0f);  // the recovery zone's soft touch-down
}

TEST_F(ReturnToEarthManoeuvreTest, TheThrottleFollowsTheSinkRateAndHoldsBetweenTwoAndThree) {
    struct Case {
        float vy, kept, level;
    };
    const Case cases[] = {{-1.9f, 0.6f, 0},  {0, 1, 0},         {-2.5f, 0.6f, 0.6f},
                          {-2, 0.4f, 0.4f},  {-3.1f, 0, 0.2f},  {-5.5f, 0, 0.4f},
                          {-10.5f, 0, 0.6f}, {-15.5f, 0, 0.8f}, {-20.5f, 0, 1.0f},
                          {-40, 0, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(R::ThrottleFor(c.vy, c.kept), c.level) << c.vy;
    }
    // Only within 100 above the mark.
    StartReturn({kEarthTarget.x, kEarthTarget.y + 150}, {0, -25});
    S::mainenginethrustlevel = 0.2f;
    pilot->xproximity = pilot->yproximity = true;
    Tick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0.2f);
    body->SetPosition({kEarthTarget.x, kEarthTarget.y + 90});
    Tick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 1.0f);
}

TEST_F(ReturnToEarthManoeuvreTest, AtTheRecoveryItStopsTheControllersAndReportsTheLanding) {
    StartReturn({kEarthTarget.x, kEarthTarget.y + 1});
    pilot->xproximity = pilot->yproximity = true;
    Tick();
    ASSERT_TRUE(pilot->movedown);
    board->recovery = true;
    Tick();
    EXPECT_TRUE(pilot->interstatial4);
    EXPECT_TRUE(board->landingcompleted);
    Tick();
    EXPECT_FALSE(pilot->movedown || pilot->moveup || pilot->moveleft || pilot->moveright);
}

}  // namespace
}  // namespace oy
