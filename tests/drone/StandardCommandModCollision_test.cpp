/*
 * Checks what a contact costs the drone's condition, and how the damage marks, the power figure,
 * the log and the banner follow from it. A test sets a condition and a speed, then hands a tagged
 * object straight to the collision script, so no physics step comes between. The condition runs
 * from 10 down to 0 and is static, which is why the cases set it again before each hit. Leaving
 * the field is checked through the frame tick instead, and the repair zone through its own contact
 * method.
 */
#include <gtest/gtest.h>

#include "drone/DroneFixture.hpp"
#include "drone/StandardDamagetoZero.hpp"
#include "state/CameraFocus.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::DroneTest;

class CollisionTest : public DroneTest {
  protected:
    void SetUp() override {
        DroneTest::SetUp();
        Build({0, 3000, 0});
        board->camerafocus = focus::kDrone;
    }
    // The tag alone tells the script what was hit; the object has no body and its name is free.
    void Touch(const char* tagName) {
        SceneObject& other = Active().CreateObject(std::string("Hit") + tagName);
        other.SetTag(tagName);
        collision->OnTriggerContact(other);
    }
};

// The speed comes from the blackboard, not the body: 2.9 downwards costs one point, 3.1 costs all
// ten. At condition 0 the power still stands at 10%.
TEST_F(CollisionTest, TrackHitsCostByTheReportedSpeedAndReportPowerFirst) {
    S::cmdmodxvelocity = 2;
    S::cmdmodyvelocity = -2.9f;
    Touch("Track");
    EXPECT_EQ(S::damageindicator, 9);
    EXPECT_EQ(log->said, (test::Said{"CommandMod# DAMAGE!! power reduced to 90%",
                                     "CommandMod# Damage detected"}));
    EXPECT_EQ(banner->shown, test::Said{"Damage"});

    S::damageindicator = 10;
    S::cmdmodxvelocity = 0;
    S::cmdmodyvelocity = -3.1f;
    log->said.clear();
    Touch("Track");
    EXPECT_EQ(S::damageindicator, 0);
    EXPECT_EQ(Marks(), "111111111");
    EXPECT_EQ(log->said, (test::Said{"CommandMod# DAMAGE!! power reduced to 10%",
                                     "CommandMod# Catastrophic damage detected"}));
}

TEST_F(CollisionTest, MarksAndPowerFollowTheCondition) {
    struct Case {
        int before;
        const char* tagName;
        int after;
        const char* marks;
        int power;
    };
    // Payload costs 2 and Sea 3. The marks shown are 10 minus the condition, at most nine, and the
    // power is ten times the condition, at least 10. The last row follows one with all nine marks
    // lit, so marks must go out as well as come on.
    const Case cases[] = {
        {10, "Payload", 8, "110000000", 80},
        {5, "Sea", 2, "111111110", 20},
        {3, "Sea", 0, "111111111", 10},
        {10, "Sea", 7, "111000000", 70},
    };
    for (const Case& c : cases) {
        S::damageindicator = c.before;
        Touch(c.tagName);
        EXPECT_EQ(S::damageindicator, c.after);
        EXPECT_EQ(Marks(), c.marks) << c.before << " " << c.tagName;
        EXPECT_EQ(collision->damagepower, c.power);
    }
}

TEST_F(CollisionTest, TheSeaWritesOnlyThePowerLine) {
    S::damageindicator = 5;
    Touch("Sea");
    EXPECT_EQ(log->said, test::Said{"CommandMod# DAMAGE!! power reduced to 20%"});
}

// Here the body's own velocity decides. Going past about 8 sideways or 3 vertically, in either
// axis alone, takes all ten points; below both, a hit costs one.
TEST_F(CollisionTest, JunkHitsAreHardBySidewaysAndVerticalSpeed) {
    const struct {
        Vec2 velocity;
        int after;
    } cases[] = {{{7.9f, 2.9f}, 9}, {{-8.1f, 0}, 0}, {{0, 3.1f}, 0}};
    for (const auto& c : cases) {
        S::damageindicator = 10;
        body->SetVelocity(c.velocity);
        Touch("Sat_Damage");
        EXPECT_EQ(S::damageindicator, c.after);
    }
}

TEST_F(CollisionTest, WithTheCameraElsewhereMarksChangeButNothingIsReported) {
    board->camerafocus = focus::kRocket;
    Touch("Sea");
    EXPECT_EQ(Marks(), "111000000");
    EXPECT_TRUE(log->said.empty());
    EXPECT_TRUE(banner->shown.empty());
}

TEST_F(CollisionTest, LeavingTheFieldCostsTenPointsAFrame) {
    const float heights[] = {-20, 10014};
    for (float y : heights) {
        S::damageindicator = 10;
        Active().FindByName("Drone0")->transform.SetPosition({0, y, 0});
        body->SetVelocity({0, 0});
        Active().FrameTick();
        EXPECT_EQ(S::damageindicator, 0) << y;
    }
    S::damageindicator = 10;
    Active().FindByName("Drone0")->transform.SetPosition({0, -19.9f, 0});
    Active().FrameTick();
    EXPECT_EQ(S::damageindicator, 10);
}

TEST_F(CollisionTest, TheRepairZoneRestoresTheConditionAndClearsItsPictures) {
    SceneObject& zone = Active().CreateObject("RepairZone");
    StandardDamagetoZero& repair = zone.Add<StandardDamagetoZero>();
    repair.OnStart();
    // Set after OnStart, so this handle is the one in place when the contacts come.
    repair.pictures[3] = Active().CreateObject("Payload").Handle();
    S::damageindicator = 4;
    SceneObject& dock = Active().CreateObject("Dock");
    dock.SetTag("PlayerDockingBox");
    repair.OnTriggerContact(dock);
    EXPECT_EQ(S::damageindicator, 10);

    // The second tag has a separate effect: it ends the payload movement and hides the picture.
    board->payloadmoveranime = true;
    SceneObject& dummy = Active().CreateObject("Dummy");
    dummy.SetTag("DummyPayload");
    repair.OnTriggerContact(dummy);
    EXPECT_FALSE(board->payloadmoveranime);
    EXPECT_FALSE(repair.pictures[3]->IsActiveSelf());
}

}  // namespace
}  // namespace oy
