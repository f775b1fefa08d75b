/*
 * Lowers and raises the two landing legs and checks their path, size, motor sound and timing. A
 * test sets `reentry`, true for down, and ticks frames: the legs swing out and then drop, or rise
 * and then fold in, one kStep a frame. `gearrolling` at 4 marks the rest that ends a move. The
 * gear may need a few frames to settle after loading, so tests let it rest before they measure a
 * move.
 */
#include <gtest/gtest.h>

#include "drone/StandardReentryScript.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using Gear = StandardReentryScript;

// The blackboard and a drone with its two legs in their mount and the gear motor's object.
class GearTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<StaticsnVariables>();
            SceneObject& drone = scene.CreateObject("Drone0");
            gear = &drone.Add<Gear>();
            SceneObject& mount = scene.CreateObject("LegMount", &drone);
            SceneObject& leftLeg = scene.CreateObject("LeftLeg", &mount);
            SceneObject& rightLeg = scene.CreateObject("RightLeg", &mount);
            left = &leftLeg.transform;
            right = &rightLeg.transform;
            motor = &scene.CreateObject("GearMotor", &drone);
            motor->SetActive(false);
            gear->leftleg = leftLeg.Handle();
            gear->rightleg = rightLeg.Handle();
            gear->landinggearaudio = motor->Handle();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = StaticsnVariables::Instance();
    }

    // Runs frames until the gear rests (at most `limit`); returns how many moved it.
    int RunUntilRest(int limit = 1000) {
        int moving = 0;
        for (int i = 0; i < limit; ++i) {
            director.Active()->FrameTick();
            // The tick that finds the gear at rest is not counted. If the limit runs out first,
            // the count is returned without a failure, and the caller's position checks have to
            // catch it.
            if (gear->gearrolling == 4) return moving;
            ++moving;
            EXPECT_TRUE(motor->IsActiveSelf()) << "the motor sounds while a leg moves";
        }
        return moving;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) director.Active()->FrameTick();
    }
    static float X(const Transform* leg) { return leg->LocalPosition().x; }
    static float Y(const Transform* leg) { return leg->LocalPosition().y; }
    static float Scale(const Transform* leg) { return leg->LocalScale().x; }

    void ExpectDown() const {
        // A leg moves in whole steps until it has passed its end point, so it may stop up to one
        // step of 0.01 beyond it; 0.011 leaves a little for float rounding.
        EXPECT_LT(X(left), -Gear::kOutX);
        EXPECT_GT(X(left), -Gear::kOutX - 0.011f);
        EXPECT_LT(Y(left), Gear::kDownY);
        EXPECT_GT(Y(left), Gear::kDownY - 0.011f);
        EXPECT_GT(X(right), Gear::kOutX);
        EXPECT_LT(Y(right), Gear::kDownY);
        EXPECT_FLOAT_EQ(Scale(left), Gear::kDownScale);
        EXPECT_FLOAT_EQ(Scale(right), Gear::kDownScale);
    }
    void ExpectFolded() const {
        EXPECT_NEAR(X(left), Gear::kFoldedX, 0.011f);
        EXPECT_NEAR(X(right), -Gear::kFoldedX, 0.011f);
        EXPECT_NEAR(Y(left), 0, 0.011f);
        EXPECT_NEAR(Y(right), 0, 0.011f);
        EXPECT_FLOAT_EQ(Scale(left), Gear::kFoldedScale);
        EXPECT_FLOAT_EQ(Scale(right), Gear::kFoldedScale);
    }

    SceneDirector director;
    StaticsnVariables* board = nullptr;
    Gear* gear = nullptr;
    Transform* left = nullptr;
    Transform* right = nullptr;
    SceneObject* motor = nullptr;
};

TEST_F(GearTest, TheLegsStartFoldedAndCrossedAndRestThere) {
    EXPECT_FLOAT_EQ(X(left), Gear::kFoldedX);
    EXPECT_FLOAT_EQ(X(right), -Gear::kFoldedX);
    RunUntilRest(5);
    Frames(30);
    ExpectFolded();
    EXPECT_EQ(gear->gearrolling, 4);
    EXPECT_FALSE(motor->IsActiveSelf());
}

TEST_F(GearTest, LoweringSwingsEachLegOutwardsAndThenDownAndRaisingFoldsThemBack) {
    RunUntilRest(5);
    // Read after the gear has settled, as the first frames may shift the legs by a step.
    const float leftFrom = X(left), rightFrom = X(right);
    board->reentry = true;
    Frames(1);
    EXPECT_FLOAT_EQ(Scale(left), Gear::kDownScale);
    EXPECT_NEAR(X(left), leftFrom - Gear::kStep, 1e-4f) << "the left leg swings out to the left";
    EXPECT_NEAR(X(right), rightFrom + Gear::kStep, 1e-4f);
    Frames(100);
    EXPECT_FLOAT_EQ(Y(left), 0) << "no leg goes down before it is out";
    // About 2 units out and 2.2 down at 0.01 a frame: some 14 seconds in all.
    const int lowering = RunUntilRest();
    // The 101 are the frames run above, 1 and then 100. Some 4.2 units at 0.01 a frame make 420
    // frames, inside the 400 to 430 allowed.
    EXPECT_GT(lowering + 101, 400);
    EXPECT_LT(lowering + 101, 430);
    ExpectDown();
    EXPECT_FALSE(motor->IsActiveSelf());

    board->reentry = false;
    Frames(100);
    EXPECT_LT(X(left), -Gear::kOutX) << "each leg comes up before it folds in";
    // 100 frames at 0.01 lift the leg by about 1.0, so 0.9 leaves some slack.
    EXPECT_GT(Y(left), Gear::kDownY + 0.9f);
    const int raising = RunUntilRest();
    EXPECT_GT(raising + 100, 400);
    ExpectFolded();
}

TEST_F(GearTest, ACommandGivenWhileTheLegsMoveTurnsThemBackFromWhereTheyAre) {
    RunUntilRest(5);
    board->reentry = true;
    Frames(120);  // swinging out, not yet down
    const float outAt = X(left);
    // Makes sure the leg is really between its two ends; otherwise the turn back below would prove
    // nothing.
    ASSERT_LT(outAt, -0.5f);
    ASSERT_GT(outAt, -Gear::kOutX);
    board->reentry = false;
    Frames(1);
    EXPECT_NEAR(X(left), outAt + Gear::kStep, 1e-4f) << "straight back in";
    EXPECT_FLOAT_EQ(Scale(left), Gear::kDownScale) << "full size until folded";
    RunUntilRest();
    ExpectFolded();

    board->reentry = true;
    // About 200 frames go on the swing out, which leaves some 100 for the drop, so the leg is near
    // -1.
    Frames(300);  // out and half-way down
    const float downAt = Y(right);
    ASSERT_LT(downAt, -0.5f);
    ASSERT_GT(downAt, Gear::kDownY);
    board->reentry = false;
    Frames(1);
    EXPECT_NEAR(Y(right), downAt + Gear::kStep, 1e-4f) << "straight back up";
    board->reentry = true;
    Frames(1);
    // One step up and one step down cancel out, so the leg goes on from where it was turned.
    EXPECT_NEAR(Y(right), downAt, 1e-4f) << "and down again";
    RunUntilRest();
    ExpectDown();
}

}  // namespace
}  // namespace oy
