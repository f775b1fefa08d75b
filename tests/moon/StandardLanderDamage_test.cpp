/*
 * Checks the lander's damage display, which picks up changes of the shared damageindicator as
 * frames run, shows markers for the lost points and reports losses of a single point.
 */
#include <gtest/gtest.h>

#include <string>

#include "moon/MoonFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::MoonTest;

class LanderDamageTest : public MoonTest {
  protected:
    // Loses `points` at once and lets a few frames pass.
    void Lose(int points) {
        S::damageindicator -= points;
        Frames(3);
    }
};

TEST_F(LanderDamageTest, MarkersAreHiddenOnCreationAndFollowTheCondition) {
    EXPECT_EQ(Shown(landerdamage->damage), "000000000");
    // The rows run in sequence on one lander: at 10 and 11 the markers are hidden, but damagepower
    // keeps the 10 left by the -3 row.
    const struct {
        int d;
        const char* marks;
        int power;
    } cases[] = {{8, "110000000", 80},
                 {1, "111111111", 10},
                 {-3, "111111111", 10},
                 {10, "000000000", 10},
                 {11, "000000000", 10}};
    for (const auto& c : cases) {
        S::damageindicator = c.d;
        Frames(1);
        EXPECT_EQ(Shown(landerdamage->damage), c.marks) << c.d;
        EXPECT_EQ(landerdamage->damagepower, c.power) << c.d;
    }
}

TEST_F(LanderDamageTest, OnePointAtATimeReportsEachLoss) {
    test::Said expected;
    for (int d = 9; d >= 1; --d) {
        Lose(1);
        expected.push_back("Lander# DAMAGE!! power reduced to " + std::to_string(10 * d) + "%");
        EXPECT_EQ(log->said, expected) << d;
    }
}

// The two single losses after the jump of 3 stay silent as well, so reports do not resume once a
// step has been skipped.
TEST_F(LanderDamageTest, ALossOfSeveralPointsSilencesTheReports) {
    Lose(3);
    EXPECT_EQ(Shown(landerdamage->damage), "111000000");
    Lose(1);
    Lose(1);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(LanderDamageTest, AReportDueWithTheCameraElsewhereIsDroppedForGood) {
    Lose(1);
    ASSERT_EQ(log->said.size(), 1u);
    board->camerafocus = focus::kDrone;
    // This loss falls due while the drone is in view; going back to the lander revives neither it
    // nor the reports after it.
    Lose(1);
    board->camerafocus = focus::kLander;
    Lose(1);
    Lose(1);
    EXPECT_EQ(log->said.size(), 1u);
}

}  // namespace
}  // namespace oy
