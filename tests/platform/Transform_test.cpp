/*
 * Checks how a scene transform combines its local pose with its ancestors' poses, and how
 * quaternions convert to and from Euler angles in degrees. The hierarchy tests share one fixture:
 * a parent that is moved, turned and scaled, and a child one unit along its x axis, so the child
 * starts at world (10, 22, 0). Each test gets a freshly built fixture, so it can change the pair
 * without affecting the others. The quaternion tests need no scene.
 */
#include <gtest/gtest.h>

#include "platform/Scene.hpp"

namespace oy {
namespace {

// EXPECT rather than ASSERT lets one failure report every component that is off. The tolerance
// absorbs float rounding from the rotation.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        parent = &scene.CreateObject("Rocket");
        child = &scene.CreateObject("Peak", parent);
        parent->transform.SetLocalPosition({10, 20, 0});
        parent->transform.SetLocalEulerAngles({0, 0, 90});
        parent->transform.SetLocalScale({2, 2, 1});
        child->transform.SetLocalPosition({1, 0, 0});
    }
    Scene scene{"Test"};
    // Plain pointers to objects made by the scene. They must stay valid while tests create further
    // objects in it.
    SceneObject* parent;
    SceneObject* child;
};

TEST_F(TransformTest, ChildFollowsParentsPositionTurnAndScale) {
    // Local +x of a parent turned 90 degrees points up the world; scale 2 doubles the distance.
    ExpectNear(child->transform.Position(), {10, 22, 0});
    EXPECT_FLOAT_EQ(child->transform.Angle(), 90);
    ExpectNear(child->transform.LossyScale(), {2, 2, 1});

    parent->transform.SetPosition({0, 0, 0});
    ExpectNear(child->transform.Position(), {0, 2, 0});
}

TEST_F(TransformTest, SettingTheWorldPoseOfAChildSolvesItsLocalPose) {
    child->transform.SetPosition({6, 20, 0});  // 4 units left of the parent = local -y, halved
    ExpectNear(child->transform.LocalPosition(), {0, 2, 0});
    // The child's world angle is the parent's plus its own, so 45 - 90 leaves -45 locally.
    child->transform.SetAngle(45);
    EXPECT_NEAR(child->transform.LocalEulerAngles().z, -45, 1e-4f);
}

TEST_F(TransformTest, TranslateInWorldOrOwnSpace) {
    struct Case {
        Space space;
        Vec3 delta;
        Vec3 expected;
    };
    const Case cases[] = {
        {Space::World, {0, 1, 0}, {10, 23, 0}},
        {Space::Self, {0, 1, 0}, {9, 22, 0}},  // own up points to world -x when turned 90
        {Space::Self, {1, 0, 0}, {10, 23, 0}},
    };
    for (const Case& c : cases) {
        // Puts the child back at world (10, 22, 0), so the moves do not add up. A Self delta is
        // turned by the parent's 90 degrees but not doubled by its scale: one unit stays one unit.
        child->transform.SetLocalPosition({1, 0, 0});
        child->transform.Translate(c.delta, c.space);
        ExpectNear(child->transform.Position(), c.expected);
    }
}

TEST_F(TransformTest, RotateTurnsAboutTheScreenAxisAndAnglesWrap) {
    // 90 + 300 = 390 wraps to 30, where up has x = -sin(30) = -0.5.
    parent->transform.Rotate(300);
    EXPECT_NEAR(parent->transform.Angle(), 30, 1e-4f);
    EXPECT_NEAR(parent->transform.Up().x, -0.5f, 1e-5f);
    parent->transform.SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(parent->transform.Angle(), 270, 1e-4f);
    // At 270 degrees the parent's x axis points down, so the child sits 1 * 2 below it: 20 - 2 =
    // 18.
    ExpectNear(child->transform.Position(), {10, 18, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    SceneObject& other = scene.CreateObject("Drone");
    other.transform.SetLocalPosition({-5, 0, 0});
    const Vec3 before = child->transform.Position();
    child->transform.SetParent(&other);
    ExpectNear(child->transform.Position(), before);
    EXPECT_EQ(parent->transform.Children().size(), 0u);
    EXPECT_EQ(other.transform.Find("Peak"), child);

    // Under the other object the child's local position became (10 - -5, 22, 0), which false
    // carries over unchanged.
    child->transform.SetParent(parent, false);
    ExpectNear(child->transform.LocalPosition(), {15, 22, 0});  // local pose kept as it was
}

TEST_F(TransformTest, ParentsInactiveFlagReachesReparentedChildren) {
    SceneObject& hidden = scene.CreateObject("Hidden");
    hidden.SetActive(false);
    child->transform.SetParent(&hidden);
    // IsActive takes ancestors into account, while IsActiveSelf reports the object's own flag,
    // which reparenting leaves alone.
    EXPECT_FALSE(child->IsActive());
    EXPECT_TRUE(child->IsActiveSelf());
    child->transform.SetParent(nullptr);
    EXPECT_TRUE(child->IsActive());
}

TEST_F(TransformTest, VersionChangesWhenAnAncestorMoves) {
    const unsigned long before = child->transform.Version();
    EXPECT_EQ(child->transform.Version(), before) << "reading does not count as a change";
    parent->transform.Translate({1, 0, 0}, Space::World);
    // Only a difference is required, not an increase.
    EXPECT_NE(child->transform.Version(), before);
}

TEST(Quaternion, FromEulerAboutTheScreenAxis) {
    const Quaternion q = Quaternion::FromEuler({0, 0, 90});
    // A quaternion stores the half angle: sin(45) and cos(45) both equal sqrt(0.5).
    EXPECT_NEAR(q.z, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(q.x, 0, 1e-6f);
    EXPECT_NEAR(q.y, 0, 1e-6f);
}

TEST(Quaternion, ToEulerGivesBackTheSameRotation) {
    // Angles outside (-180, 180] come back as their equivalent inside it.
    const struct {
        Vec3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -37.5f}, {0, 0, -37.5f}},
        {{0, 0, 350}, {0, 0, -10}}, {{20, 30, 40}, {20, 30, 40}}, {{10, -45, 120}, {10, -45, 120}},
    };
    for (const auto& c : cases) {
        // The mixed-axis rows pass only if both conversions apply the axes in the same order.
        const Vec3 back = Quaternion::FromEuler(c.in).ToEuler();
        EXPECT_NEAR(back.x, c.out.x, 1e-3f) << c.in.x << " " << c.in.y << " " << c.in.z;
        EXPECT_NEAR(back.y, c.out.y, 1e-3f) << c.in.x << " " << c.in.y << " " << c.in.z;
        EXPECT_NEAR(back.z, c.out.z, 1e-3f) << c.in.x << " " << c.in.y << " " << c.in.z;
    }
}

}  // namespace
}  // namespace oy
