/*
 * Checks the vehicle's body and gear triggers, which both take points from the shared
 * damageindicator. A contact is priced by the other object's tag and the published lander
 * velocity, and is ignored while undocked. A body hit also goes on to the markers, the power
 * figure and the reports that Damage handles, while a gear hit only lowers the indicator and logs
 * the hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "moon/MoonFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::MoonTest;

class VehicleCollisionTest : public MoonTest {
  protected:
    void SetUp() override {
        MoonTest::SetUp();
        board->landerdocked = true;
    }
    // Sets the published read-outs, not the body's own velocity, since the read-outs are what the
    // vehicle's triggers judge.
    void Velocity(float x, float y) {
        S::landerxvelocity = x;
        S::landeryvelocity = y;
    }
    // The other object touches both of the vehicle's triggers.
    void TouchBoth(std::string_view tagName) {
        SceneObject& other = Tagged(tagName);
        body->OnTriggerContact(other);
        gear->OnTriggerContact(other);
    }
};

TEST_F(VehicleCollisionTest, TriggersAreThePlayerOnlyWhileDocked) {
    Frames(1);
    EXPECT_TRUE(vehicle->CompareTag("Player"));
    EXPECT_TRUE(gear->Owner().CompareTag("Player"));
    board->landerdocked = false;
    Frames(1);
    EXPECT_TRUE(vehicle->CompareTag("Track"));
    EXPECT_TRUE(gear->Owner().CompareTag("Track"));
}

TEST_F(VehicleCollisionTest, ContactsCostByTagAndTheVelocityWindow) {
    struct Case {
        const char* tagName;
        Vec2 velocity;
        int after;  // both triggers touched
        const char* line;
    };
    // Each row starts from 10 and the indicator is not held at zero: -10 means that the two
    // triggers took 20 together. The velocity window reaches 1.0 per component, so -1.1 on
    // MoonLand or -1.2 on Sat_Damage is already catastrophic.
    const Case cases[] = {
        {"MoonLand", {1.0f, -1.0f}, 10, nullptr},  // a soft touchdown, window bounds included
        {"MoonLand", {0, -1.1f}, -10, "Catastrophic damage detected"},
        {"Sat_Damage", {0.5f, 0.5f}, 0, "Major damage detected"},  // 5 + 5
        {"Sat_Damage", {-1.2f, 0}, -10, "Catastrophic damage detected"},
        {"Player", {0, 0}, 5, "Major damage detected"},  // only the gear trigger counts it
        {"PlayerDockingBox", {3, 3}, 0, "Catastrophic damage detected"},
    };
    for (const Case& c : cases) {
        S::damageindicator = 10;
        log->said.clear();
        Velocity(c.velocity.x, c.velocity.y);
        TouchBoth(c.tagName);
        EXPECT_EQ(S::damageindicator, c.after) << c.tagName << " " << c.velocity.y;
        if (c.line) {
            EXPECT_NE(
                std::find(log->said.begin(), log->said.end(), std::string("Lander# ") + c.line),
                log->said.end())
                << c.tagName;
        } else {
            EXPECT_TRUE(log->said.empty());
        }
    }
}

TEST_F(VehicleCollisionTest, NothingCountsWhileUndocked) {
    board->landerdocked = false;
    Velocity(20, 20);
    TouchBoth("Sat_Damage");
    TouchBoth("MoonLand");
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(VehicleCollisionTest, ABodyHitShowsMarkersAndReportsPowerTheGearLeavesThemAlone) {
    // The gear goes first, taking 10 to 5 with the markers still hidden. The body's hit then takes
    // 5 to 0 and shows markers for the whole loss, the gear's share included.
    gear->OnTriggerContact(Tagged("Sat_Damage"));
    EXPECT_EQ(S::damageindicator, 5);
    EXPECT_EQ(Shown(body->damage), "000000000");
    EXPECT_EQ(log->said, test::Said{"Lander# Major damage detected"});

    log->said.clear();
    body->OnTriggerContact(Tagged("Payload"));
    EXPECT_EQ(S::damageindicator, 0);
    EXPECT_EQ(Shown(body->damage), "111111111");
    EXPECT_EQ(log->said, (test::Said{"Lander# Major damage detected",
                                     "Lander# DAMAGE!! power reduced to 10%"}));
    EXPECT_EQ(banner->shown, test::Said{"Damage"});
}

TEST_F(VehicleCollisionTest, DamageFollowsTheConditionTable) {
    struct Case {
        int d;
        const char* marks;
        int power;
        const char* report;  // null: none
    };
    // Below 10, condition d shows 10 - d markers, at most nine, and gives 10 * d percent, at least
    // 10: 2 gives eight markers and 20%, while 0 and -7 both give nine and 10%.
    const Case cases[] = {
        {9, "100000000", 90, "Lander# DAMAGE!! power reduced to 90%"},
        {5, "111110000", 50, "Lander# DAMAGE!! power reduced to 50%"},
        {2, "111111110", 20, "Lander# DAMAGE!! power reduced to 20%"},
        {0, "111111111", 10, "Lander# DAMAGE!! power reduced to 10%"},
        {-7, "111111111", 10, "Lander# DAMAGE!! power reduced to 10%"},
        {10, "000000000", 10, nullptr},  // hides all, keeps the last power figure
        {12, "000000000", 10, nullptr},  // above intact: nothing changes
    };
    for (const Case& c : cases) {
        log->said.clear();
        S::damageindicator = c.d;
        body->Damage();
        EXPECT_EQ(Shown(body->damage), c.marks) << c.d;
        EXPECT_EQ(body->damagepower, c.power) << c.d;
        EXPECT_EQ(log->said, c.report ? test::Said{c.report} : test::Said{}) << c.d;
    }
}

TEST_F(VehicleCollisionTest, DamageAboveIntactKeepsTheMarkersShown) {
    S::damageindicator = 7;
    body->Damage();
    S::damageindicator = 11;
    body->Damage();
    // Only exactly 10 hides the markers; 11 changes nothing, so the three shown for 7 remain.
    EXPECT_EQ(Shown(body->damage), "111000000");
}

TEST_F(VehicleCollisionTest, DamageWithTheCameraElsewhereOrUndockedReportsNothing) {
    board->camerafocus = focus::kDrone;
    S::damageindicator = 6;
    body->Damage();
    EXPECT_EQ(Shown(body->damage), "111100000");
    EXPECT_TRUE(log->said.empty());
    EXPECT_TRUE(banner->shown.empty());

    board->landerdocked = false;
    board->camerafocus = focus::kLander;
    S::damageindicator = 3;
    body->Damage();
    // While undocked Damage leaves the markers as they were: 3 would show seven, but the four from
    // the call at 6 remain.
    EXPECT_EQ(Shown(body->damage), "111100000");
    EXPECT_TRUE(log->said.empty());
}

// The gear trigger, in real contacts: an object resting in it is heard only once the trigger
// has been back on after its 2 s of deafness, and again 2 s after each activation.
TEST_F(VehicleCollisionTest, TheGearTriggerIsDeafForTwoSecondsAfterEachActivation) {
    TriggerShape* shape = gear->gocollider.Get();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->IsEnabled());
    SceneObject& rock = Tagged("Sat_Damage");
    rock.transform.SetPosition({0, 97, 0});  // in the gear trigger only
    rock.Add<SolidShape>(ShapeKind::Box, Vec2{1, 1});
    // At 30 frames a second, 55 frames are about 1.83 s and the ten that follow make about 2.17 s,
    // so the shape comes on between the two checks and then hears the rock already resting in it.
    Frames(55);  // 1.8 s
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_FALSE(shape->IsEnabled());
    Frames(10);
    EXPECT_TRUE(shape->IsEnabled());
    EXPECT_EQ(S::damageindicator, 5);

    // Switching the owner off and on starts the 2 s wait anew, so the rock, which has not moved,
    // costs another 5 points afterwards.
    gear->Owner().SetActive(false);
    gear->Owner().SetActive(true);
    EXPECT_FALSE(shape->IsEnabled());
    Frames(55);
    EXPECT_EQ(S::damageindicator, 5);
    Frames(10);
    EXPECT_EQ(S::damageindicator, 0);
}

}  // namespace
}  // namespace oy
