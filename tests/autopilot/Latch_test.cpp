/*
 * Checks that a latch, kept in two ints the caller owns, fires once per unbroken run of a true
 * condition.
 */
#include "autopilot/Latch.hpp"

#include <gtest/gtest.h>

namespace oy {
namespace {

TEST(Latch, FiresOnceWhileTheConditionHoldsAndReArmsWhenItDrops) {
    int held = 0;
    int due = 1;
    // The condition over eight ticks, and whether the reaction fires on each.
    const bool condition[] = {false, true, true, true, false, true, true, false};
    const bool fires[] = {false, true, false, false, false, true, false, false};
    // Both ints carry over between ticks: tick 1 fires, 2 and 3 stay quiet, and the drop at 4 lets
    // 5 fire.
    for (int tick = 0; tick < 8; ++tick) {
        EXPECT_EQ(latch::Fire(held, due, condition[tick]), fires[tick]) << "tick " << tick;
        EXPECT_EQ(held, condition[tick] ? 1 : 0) << "tick " << tick;
    }
}

TEST(Latch, ArmingMakesTheReactionDueAgainWhileTheConditionStillHolds) {
    int held = 0;
    int due = 1;
    ASSERT_TRUE(latch::Fire(held, due, true));
    EXPECT_FALSE(latch::Fire(held, due, true));
    // The condition never drops here, so only this call lets the third Fire differ from the
    // second.
    latch::Arm(held, due);
    EXPECT_EQ(held, 0);
    EXPECT_EQ(due, 1);
    EXPECT_TRUE(latch::Fire(held, due, true));
}

}  // namespace
}  // namespace oy
