/*
 * Feeds tagged contacts to the lander's hit trigger and compares the points lost from the shared
 * damageindicator and the logged line with a table. The speed judged is that of the lander's own
 * body, not the published read-outs, so the tests set landerbody before the contact.
 */
#include <gtest/gtest.h>

#include "moon/MoonFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::MoonTest;

TEST_F(MoonTest, LanderContactsCostByTagAndItsOwnVelocity) {
    struct Case {
        const char* tagName;
        Vec2 velocity;
        int lost;
        const char* line;
    };
    // Limits hold per component and include their bound: Track at (3, -3) costs 1, but 3.1 on
    // either axis costs 10. Sat_Damage allows 8 sideways and 3 vertically, and Payload costs 2
    // even at (30, 30).
    const Case cases[] = {
        {"Track", {3, -3}, 1, "Lander# Damage detected"},
        {"Track", {3.1f, 0}, 10, "Lander# Catastrophic damage detected"},
        {"Track", {0, -3.1f}, 10, "Lander# Catastrophic damage detected"},
        {"Sat_Damage", {7, 2}, 1, "Lander# Damage detected"},
        {"Sat_Damage", {-8, 3}, 1, "Lander# Damage detected"},
        {"Sat_Damage", {8.1f, 0}, 10, "Lander# Catastrophic damage detected"},
        {"Sat_Damage", {0, -3.1f}, 10, "Lander# Catastrophic damage detected"},
        {"Payload", {30, 30}, 2, "Lander# Damage detected"},
    };
    for (const Case& c : cases) {
        S::damageindicator = 10;
        log->said.clear();
        landerbody->SetVelocity(c.velocity);
        landerhits->OnTriggerContact(Tagged(c.tagName));
        EXPECT_EQ(10 - S::damageindicator, c.lost) << c.tagName << " " << c.velocity.x;
        EXPECT_EQ(log->said, test::Said{c.line}) << c.tagName;
    }
}

TEST_F(MoonTest, LanderIgnoresOtherTags) {
    landerbody->SetVelocity({20, 20});
    for (const char* tagName : {"MoonLand", "Player", "MoonVehicleDockBox", "Sea"}) {
        landerhits->OnTriggerContact(Tagged(tagName));
    }
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_TRUE(log->said.empty());
}

}  // namespace
}  // namespace oy
