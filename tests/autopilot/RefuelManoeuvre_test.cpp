// The refuelling: the bands towards the point 20 left of and 20 below the fuel pod, the crawl
// that ends each axis, and the refuelling flown to the creep into the port and its reset.

#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/AutopilotFixture.hpp"
#include "autopilot/RefuelManoeuvre.hpp"

namespace oy {
namespace {

using F = RefuelManoeuvre;
using S = StaticsnVariables;

class RefuelManoeuvreTest : public test::AutopilotTest {
  protected:
    static constexpr Vec2 kAim{kSpaceFuel.x - F::kAimLeft, kSpaceFuel.y - F::kAimBelow};
    // Low on thruster fuel at stage 5: the refuelling, one step already run.
    void StartRefuel(Vec2 offset, Vec2 velocity = {}) {
        BuildAt({kAim.x + offset.x, kAim.y + offset.y}, F::kHeading);
        body->SetVelocity(velocity);
        S::buildstation = 5;
        S::navigationalThrustersfuel = 4000;
        Acquire();
        ASSERT_EQ(Manoeuvre(), "refuel");
    }
};

struct BandCase {
    float offset;
    float min, max;
};

TEST_F(RefuelManoeuvreTest, TowardsTheAimPointTheBandsFollowTheDistanceOnEachAxis) {
    const BandCase horizontal[] = {{501, 30, 35}, {500, 10, 11}, {150, 5, 6}, {11, 5, 6}};
    const BandCase vertical[] = {{501, 20, 25}, {500, 10, 12}, {150, 5, 7}, {11, 5, 7}};
    for (const float side : {1.0f, -1.0f}) {
        for (const BandCase& c : horizontal) {
            StartRefuel({side * c.offset, 300});
            EXPECT_EQ(pilot->moveleft, side > 0) << side * c.offset;
            EXPECT_EQ(pilot->moveright, side < 0) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->minx, c.min) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->maxx, c.max) << side * c.offset;
        }
        for (const BandCase& c : vertical) {
            StartRefuel({300, side * c.offset});
            EXPECT_EQ(pilot->movedown, side > 0) << side * c.offset;
            EXPECT_EQ(pilot->moveup, side < 0) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->miny, c.min) << side * c.offset;
            EXPECT_FLOAT_EQ(pilot->maxy, c.max) << side * c.offset;
        }
    }
}

// Near the aim point each axis brakes to a crawl and is done once (nearly) still; coming from the
// right the horizontal approach counts as done while it still brakes.
TEST_F(RefuelManoeuvreTest, NearTheAimPointEachAxisCrawlsAndEndsStill) {
    StartRefuel({-5, 300}, {1, 0});
    EXPECT_FALSE(pilot->xproximity);
    EXPECT_FLOAT_EQ(pilot->minx, F::kCrawlX.band.min);
    EXPECT_FLOAT_EQ(pilot->maxx, F::kCrawlX.band.max);
    StartRefuel({5, 300}, {-1, 0});
    EXPECT_TRUE(pilot->xproximity);
    EXPECT_FLOAT_EQ(pilot->maxx, F::kCrawlX.band.max);
    StartRefuel({-5, 300}, {0.05f, 0});
    EXPECT_TRUE(pilot->xproximity);
    EXPECT_EQ(body->Velocity().x, 0);
    StartRefuel({-0.5f, 300}, {0.05f, 0});  // within a unit nothing ends the axis
    EXPECT_FALSE(pilot->xproximity);

    StartRefuel({300, -8}, {0, 1});
    EXPECT_TRUE(pilot->yproximity);
    EXPECT_FLOAT_EQ(pilot->maxy, F::kCrawlY.band.max);
    StartRefuel({300, 8}, {0, -0.05f});
    EXPECT_TRUE(pilot->yproximity);
    EXPECT_EQ(body->Velocity().y, 0);
    StartRefuel({300, -3}, {0, 0});  // within 5 nothing ends the axis
    EXPECT_FALSE(pilot->yproximity);
}

// Flown: to the aim point, up onto the port's height and in at 0.7-0.9, where the refuel reset
// is requested (it then waits for full tanks).
TEST_F(RefuelManoeuvreTest, FlownItRisesToThePortAndCreepsIn) {
    StartRefuel({-300, -200});
    ASSERT_TRUE(FlyUntil([&] { return pilot->interstatial3; }, 200));
    EXPECT_NEAR(At().y, kSpaceFuel.y, 0.5f);
    EXPECT_GE(body->Velocity().x, F::kCreepReached);
    // One tick's push (0.156) over at most: in this scene the drone ticks before the autopilot.
    EXPECT_LE(body->Velocity().x, F::kCreep.max + 0.16f);
    EXPECT_LT(At().x, kSpaceFuel.x);
    Fly(0.1);
    EXPECT_FALSE(pilot->fuelup);  // the reset has taken over and waits for the tanks
}

}  // namespace
}  // namespace oy
