// The delivery flown in space on the drone's own thrusters: from either side and from above or
// below, the drone stops within 3 units of the aim point (20 left of and 20 below the space
// target) on each axis, rises onto the target's height and creeps right. It does nothing off its
// heading but ask for the turn. The vertical stop switches the up and down controllers off (left
// on, they would carry the drone on at their last band while the other axis still approaches).

#include <gtest/gtest.h>

#include <cmath>

#include "autopilot/AutopilotFixture.hpp"
#include "autopilot/DeliveryManoeuvre.hpp"

namespace oy {
namespace {

using D = DeliveryManoeuvre;

class DeliveryManoeuvreTest : public test::AutopilotTest {
  protected:
    static constexpr Vec2 kAim{kSpaceTarget.x - D::kAimLeft, kSpaceTarget.y - D::kAimBelow};
    void StartDelivery(Vec2 from, float heading = D::kHeading, Vec2 velocity = {}) {
        BuildAt(from, heading);
        body->SetVelocity(velocity);
        board->payloadbool = true;
        Acquire();
        ASSERT_EQ(Manoeuvre(), "deliver");
    }
};

TEST_F(DeliveryManoeuvreTest, FromEverySideTheDroneStopsWithinThreeOfTheAimPoint) {
    // Far enough out for the fastest band, and a unit off the other axis.
    const Vec2 offsets[] = {{-700, 1}, {700, 1}, {1, -700}, {1, 700}, {-40, -200}, {160, 12}};
    for (const Vec2 offset : offsets) {
        StartDelivery({kAim.x + offset.x, kAim.y + offset.y});
        bool fast = false;
        ASSERT_TRUE(FlyUntil(
            [&] {
                const Vec2 v = body->Velocity();
                fast = fast || std::fabs(v.x) > 25 || std::fabs(v.y) > 18;
                return pilot->xproximity && pilot->yproximity;
            },
            200))
            << offset.x << "," << offset.y;
        const Vec2 at = At();
        EXPECT_LE(std::fabs(at.x - kAim.x), D::kStopWithin) << offset.x << "," << offset.y;
        EXPECT_LE(std::fabs(at.y - kAim.y), D::kStopWithin) << offset.x << "," << offset.y;
        EXPECT_EQ(fast, std::fabs(offset.x) > 500 || std::fabs(offset.y) > 500);

        // Then up onto the target's height, and the creep to the right.
        ASSERT_TRUE(FlyUntil([&] { return pilot->xaligned; }, 60)) << offset.x << "," << offset.y;
        Fly(1);
        // Set onto the height; a thruster flag the rise's controller left set may nudge it a
        // little, well inside the build location.
        EXPECT_NEAR(At().y, kSpaceTarget.y, 0.5f);
        EXPECT_GT(body->Velocity().x, 0.25f);
        EXPECT_LE(body->Velocity().x, D::kCreepMax);
        EXPECT_TRUE(pilot->moveright);
        EXPECT_FALSE(pilot->moveup || pilot->movedown || pilot->moveleft);
    }
}

TEST_F(DeliveryManoeuvreTest, OffItsHeadingItOnlyAsksForTheTurn) {
    StartDelivery({kAim.x - 300, kAim.y - 300}, 269.5f);
    // The turn is only asked for in the manoeuvre step, after the turns of this tick.
    EXPECT_TRUE(pilot->rotate270);
    EXPECT_FALSE(pilot->moveright || pilot->moveup || pilot->xproximity || pilot->yproximity);
    EXPECT_EQ(pilot->maxx, 0);
    EXPECT_EQ(pilot->maxy, 0);
}

// The bands by distance to the aim point, one tick each at the exact heading.
struct BandCase {
    float d;  // horizontal offset from the aim point
    bool right;
    float min, max;
};

TEST_F(DeliveryManoeuvreTest, HorizontalBandsNarrowTowardsTheAimPoint) {
    const BandCase cases[] = {
        {-501, true, 30, 35}, {-500, true, 10, 11}, {-151, true, 10, 11},   {-150, true, 5, 6},
        {-11, true, 5, 6},    {-10, true, 1, 1.1f}, {-3.5f, true, 1, 1.1f}, {501, false, 30, 35},
        {500, false, 10, 11}, {150, false, 5, 6},   {10, false, 1, 1.2f},   {3.5f, false, 1, 1.2f},
    };
    for (const BandCase& c : cases) {
        StartDelivery({kAim.x + c.d, kAim.y + 1});
        EXPECT_EQ(pilot->moveright, c.right) << c.d;
        EXPECT_EQ(pilot->moveleft, !c.right) << c.d;
        EXPECT_FLOAT_EQ(pilot->minx, c.min) << c.d;
        EXPECT_FLOAT_EQ(pilot->maxx, c.max) << c.d;
        EXPECT_FALSE(pilot->xproximity);
    }
}

// Within 3 units: from the left the side controllers go off; from the right the left controller
// stays on with a 0-0 band and holds the drone still.
TEST_F(DeliveryManoeuvreTest, WithinThreeTheHorizontalApproachStops) {
    StartDelivery({kAim.x - 2, kAim.y + 100}, D::kHeading, {1, 5});
    EXPECT_TRUE(pilot->xproximity);
    EXPECT_FALSE(pilot->moveleft || pilot->moveright);
    EXPECT_EQ(body->Velocity().x, 0);

    StartDelivery({kAim.x + 5, kAim.y + 100});
    ASSERT_TRUE(pilot->moveleft);
    body->SetPosition({kAim.x + 2, kAim.y + 100});
    body->SetVelocity({-1, 5});
    Tick();
    EXPECT_TRUE(pilot->xproximity);
    EXPECT_TRUE(pilot->moveleft);
    EXPECT_EQ(pilot->maxx, 0);
    EXPECT_EQ(body->Velocity().x, 0);
}

}  // namespace
}  // namespace oy
