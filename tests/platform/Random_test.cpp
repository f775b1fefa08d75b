/*
 * Checks that seeded draws repeat, that effect draws leave the game stream untouched, and that
 * ranges keep to their bounds; each test seeds first, because Random's state is shared by all
 * callers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.hpp"

namespace oy {
namespace {

TEST(Random, SameSeedGivesTheSameDraws) {
    auto draw = [](std::uint32_t seed) {
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(-300.0f, 3500.0f));
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
}

TEST(Random, EffectDrawsLeaveTheGameStreamAlone) {
    Random::Seed(9);
    const float first = Random::Range(0.0f, 1.0f);
    Random::Seed(9);
    // One draw taken from the game stream here would shift the next Range result away from first.
    for (int i = 0; i < 100; ++i) Random::EffectRange(0.0f, 1.0f);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), first);
}

TEST(Random, RangesStayInsideTheirBounds) {
    Random::Seed(1);
    bool sawMin = false, sawTop = false;
    for (int i = 0; i < 5000; ++i) {
        const float f = Random::Range(2100.0f, 3000.0f);
        EXPECT_GE(f, 2100.0f);
        EXPECT_LE(f, 3000.0f);
        const int n = Random::Range(0, 4);  // the upper end is excluded
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 4);
        sawMin |= n == 0;
        sawTop |= n == 3;
    }
    EXPECT_TRUE(sawMin && sawTop);
    // An empty range gives its lower end, and -2 to -1 holds only -2.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(-2, -1), -2);
}

}  // namespace
}  // namespace oy
