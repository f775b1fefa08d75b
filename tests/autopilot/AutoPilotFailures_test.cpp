// The failure tests: the pending test places the vehicle in focus and advances the counter; with
// another focus nothing changes; with none pending the vehicle's condition drops to 0.

#include "autopilot/AutoPilotFailures.hpp"

#include <gtest/gtest.h>

#include "autopilot/PlacementFixture.hpp"

namespace oy {
namespace {

using F = AutoPilotFailures;
using S = StaticsnVariables;

class AutoPilotFailuresTest : public test::PlacementTest {};

TEST_F(AutoPilotFailuresTest, SceneStartLeavesNoTestPending) {
    // The counter is static and outlives a scene, so a value left from an earlier game has to be
    // overwritten by the scene start.
    F::failuretest = 2;
    Load();
    EXPECT_EQ(F::failuretest, F::kNonePending);
}

TEST_F(AutoPilotFailuresTest, EachCallRunsThePendingTestKeepsTheRotationAndAdvancesTheCounter) {
    struct Case {
        Vec2 position;
        Vec2 velocity;
    };
    // The index in this table is the value of the counter that runs the test, so the order of the
    // rows matters.
    const Case tests[] = {
        {{0, 2000}, {-10, 0}},    // LeftBoundary
        {{3000, 2000}, {10, 0}},  // RightBoundary
        {{0, 1200}, {0, -10}},    // EarthAttempt
        {{0, 8800}, {0, 10}},     // MoonAttempt
        {{2990, 4999}, {20, 0}},  // CollisionTest: the series ends
    };
    Load();
    // An angle other than 0 shows that a test keeps the rotation, since a reset to 0 would fail
    // every row.
    drone->SetRotation(37);
    // The scene start leaves none pending, so the series has to be started by hand.
    F::failuretest = 0;
    for (int n = 0; n < 5; ++n) {
        failures->FailureInitiate();
        const Case& c = tests[n];
        ExpectPlaced(*drone, {c.position, 37, c.velocity});
        EXPECT_EQ(F::failuretest, n + 1) << "after test " << n;
        EXPECT_EQ(S::damageindicator, 10) << "a test itself does no harm";
    }
    // The series is over: the next call is the one with none pending.
    failures->FailureInitiate();
    EXPECT_EQ(S::damageindicator, 0);
    EXPECT_EQ(F::failuretest, F::kNonePending);
}

TEST_F(AutoPilotFailuresTest, TheCameraFocusChoosesTheVehicleAndThePadOrRocketChangeNothing) {
    Load();
    F::failuretest = 1;
    Board().camerafocus = focus::kLander;
    failures->FailureInitiate();
    // This is the placement of test 1 in the series above, now applied to the lander: the values
    // belong to the test, not to the vehicle.
    ExpectPlaced(*lander, {{3000, 2000}, 0, {10, 0}});
    EXPECT_EQ(At(*drone).x, kDroneStart.x) << "the drone stays where it is";
    EXPECT_EQ(F::failuretest, 2);

    for (int focus : {focus::kLaunchPad, focus::kRocket, 0}) {
        Board().camerafocus = focus;
        F::failuretest = 3;
        failures->FailureInitiate();
        EXPECT_EQ(F::failuretest, 3) << "focus " << focus;
        EXPECT_EQ(At(*drone).x, kDroneStart.x) << "focus " << focus;
        // The second call covers the other branch. With none pending it would drop the condition
        // from 10 to 0 if the focus were not respected there too.
        F::failuretest = F::kNonePending;
        failures->FailureInitiate();
        EXPECT_EQ(S::damageindicator, 10) << "not even the condition, focus " << focus;
    }
}

TEST_F(AutoPilotFailuresTest, WithNoTestPendingTheConditionDropsAndNothingMoves) {
    Load();
    failures->FailureInitiate();
    EXPECT_EQ(S::damageindicator, 0);
    EXPECT_EQ(At(*drone).x, kDroneStart.x);
    EXPECT_EQ(F::failuretest, F::kNonePending);
}

TEST_F(AutoPilotFailuresTest, WithoutTheVehicleTheTestStaysPending) {
    Load();
    Active().Destroy(drone->Owner());
    // A frame runs after the removal, so the call meets a scene in which the drone is gone.
    loop.RunFrame();
    F::failuretest = 0;
    failures->FailureInitiate();
    // The counter stays at 0 and the condition at 10, so a missing vehicle neither uses up the
    // test nor counts as none pending.
    EXPECT_EQ(F::failuretest, 0);
    EXPECT_EQ(S::damageindicator, 10);
}

}  // namespace
}  // namespace oy
