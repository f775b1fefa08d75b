// The chase: bands towards the satellite on both axes, the match of a drifting satellite's speed,
// a satellite at rest that is never matched, and a chase flown to the capture reset.

#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/AutopilotFixture.hpp"
#include "autopilot/ChaseManoeuvre.hpp"

namespace oy {
namespace {

using C = ChaseManoeuvre;
using S = StaticsnVariables;

class ChaseManoeuvreTest : public test::AutopilotTest {
  protected:
    static constexpr Vec2 kSat{2000, 2500};
    // A chase at stage 5 with full tanks, the satellite drifting at `vx`.
    void StartChase(Vec2 offset, float vx) {
        BuildAt({kSat.x + offset.x, kSat.y + offset.y}, C::kHeading);
        satellite = &AddSatellite(kSat, vx);
        S::buildstation = 5;
        Acquire();
        ASSERT_EQ(Manoeuvre(), "chase");
    }
    PhysicsBody* satellite = nullptr;
};

struct BandCase {
    float offset;
    float min, max;
};

TEST_F(ChaseManoeuvreTest, TowardsTheSatelliteTheBandsFollowTheDistanceOnEachAxis) {
    const BandCase horizontal[] = {{801, 29, 30}, {800, 23, 25}, {501, 23, 25}, {500, 15, 16},
                                   {200, 12, 13}, {100, 9, 10},  {50, 8, 9},    {31, 8, 9}};
    for (const float side : {1.0f, -1.0f}) {
        for (const BandCase& c : horizontal) {
            StartChase({side * c.offset, 300}, 2);
            EXPECT_EQ(pilot->moveleft, side > 0) << side * c.offset;
            EXPECT_EQ(pilot->moveright, side < 0) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->minx, c.min) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->maxx, c.max) << side * c.offset;
        }
    }
    const BandCase vertical[] = {{501, 23, 25}, {500, 20, 21}, {200, 15, 16},
                                 {100, 3, 4},   {50, 2, 3},    {31, 2, 3}};
    for (const float side : {1.0f, -1.0f}) {
        for (const BandCase& c : vertical) {
            StartChase({900, side * c.offset}, 2);
            EXPECT_EQ(pilot->movedown, side > 0) << side * c.offset;
            EXPECT_EQ(pilot->moveup, side < 0) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->miny, c.min) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->maxy, c.max) << side * c.offset;
        }
    }
}

TEST_F(ChaseManoeuvreTest, WithinThirtyTheSatellitesSpeedIsMatchedEitherWay) {
    for (const float t : {3.0f, -3.0f}) {
        StartChase({20, 300}, t);
        EXPECT_TRUE(pilot->xproximity);
        EXPECT_FLOAT_EQ(pilot->minx, 3);
        EXPECT_FLOAT_EQ(pilot->maxx, 4);
        EXPECT_EQ(pilot->moveright, t > 0);
        EXPECT_EQ(pilot->moveleft, t < 0);
        EXPECT_FLOAT_EQ(body->Velocity().x, t);
    }
}

TEST_F(ChaseManoeuvreTest, WithinTenVerticallyTheDroneStopsLevel) {
    StartChase({900, 8}, 2);
    EXPECT_TRUE(pilot->yproximity);
    EXPECT_EQ(body->Velocity().y, 0);
    StartChase({900, 20}, 2);  // between 10 and 30 the last band stays
    EXPECT_FALSE(pilot->yproximity);
    EXPECT_FALSE(pilot->movedown || pilot->moveup);
}

// At rest, the satellite is never matched: the drone passes it at 8 to 9 units/s, turns back
// past 30 units and passes again.
TEST_F(ChaseManoeuvreTest, ASatelliteAtRestIsNeverMatched) {
    StartChase({-120, 5}, 0);
    int passes = 0;
    float last = 0;
    float fastest = 0;
    double nearFrom = -1;
    const double until = Active().GetClock().Time() + 90;
    while (Active().GetClock().Time() < until) {
        loop.RunFrame();
        ASSERT_FALSE(pilot->xproximity);
        const float vx = body->Velocity().x;
        const float o = At().x - kSat.x;
        if (std::fabs(o) < 50) {
            if (nearFrom < 0) nearFrom = Active().GetClock().Time();
            fastest = std::max(fastest, std::fabs(vx));
        }
        if (std::fabs(vx) > 1 && last != 0 && (vx > 0) != (last > 0)) ++passes;
        if (std::fabs(vx) > 1) last = vx;
    }
    EXPECT_GE(passes, 2);
    EXPECT_LE(fastest, 10.2f);  // the 8-9 (or 9-10 on the way in) band past the satellite
}

// A drifting satellite: matched, levelled, lined up over it within 0.05, then the drone sinks
// and the capture reset switches the delivery on for the capture to come.
TEST_F(ChaseManoeuvreTest, ADriftingSatelliteIsCaughtUpWithAndTheCaptureResetFollows) {
    StartChase({-400, 150}, 2);
    bool over = false;
    ASSERT_TRUE(FlyUntil(
        [&] {
            if (pilot->xaligned && !over) {
                over = true;
                EXPECT_LE(std::fabs(At().x - satellite->Position().x), 0.1f);
                // Matched (in this scene the drone ticks before the autopilot: the last push of
                // the fine approach may still land on top of the set speed).
                EXPECT_NEAR(body->Velocity().x, 2, 0.16f);
            }
            return pilot->dockpayload;
        },
        200));
    EXPECT_TRUE(over);
    EXPECT_FALSE(pilot->chasesat);
    EXPECT_LT(body->Velocity().y, -0.4f);  // coasting down onto the satellite
    EXPECT_GT(At().y, satellite->Position().y);
}

TEST_F(ChaseManoeuvreTest, WithoutItsSatelliteTheChaseTurnsHome) {
    StartChase({-400, 150}, 2);
    Active().Destroy(satellite->Owner());
    Fly(0.2);
    EXPECT_EQ(Manoeuvre(), "land");
}

}  // namespace
}  // namespace oy
