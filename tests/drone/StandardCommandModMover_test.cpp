/*
 * Checks the drone's flight model: telemetry, speed cap, thrust by altitude, turn rate, automatic
 * throttle, refuelling and the wear of carrying a payload through the air. Tests place the drone,
 * set its speed and the blackboard, call a thrust method where one is needed, and then run a
 * physics tick, which is when forces reach the velocity. Expected speeds are built from the thrust
 * factor, the force unit and the tick length, plus the gravity of the altitude band. Much of the
 * state is static, so rows in a table set again whatever the previous row changed.
 */
#include <gtest/gtest.h>

#include "drone/DroneFixture.hpp"
#include "state/CameraFocus.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::DroneTest;

constexpr float kTick = 0.02f;
constexpr float kGravity = 9.81f;
// The speed one tick of a thrust factor adds to the drone of mass 1.
float Kick(float factor) {
    // Force times time; the division by mass drops out because the mass is 1.
    return factor * StandardCommandModMover::kForceUnit * kTick;
}

TEST_F(DroneTest, EveryTickPublishesTheDronesTelemetry) {
    Build({120, 1600, 0});
    body->SetVelocity({3, -2});
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::cmdmodxvelocity, 3);
    EXPECT_FLOAT_EQ(S::cmdmodyvelocity, -2);
    // One tick at (3, -2) moves the drone by 0.06 and 0.04, so these tolerances accept the
    // position from before or after the move.
    EXPECT_NEAR(S::cmdmodx, 120, 0.07f);
    EXPECT_NEAR(S::cmdmody, 1600, 0.05f);
}

// A little overspeed is tolerated: at 40.4 the engine still pushes, at 40.5 the speed is set back
// to 40 instead. A try that clamps adds no thrust, so {40.5, 10} keeps its vertical 10, and the
// sign of the speed is kept.
TEST_F(DroneTest, SpeedCapPushesUpTo40Point4AndClampsBeyond) {
    Build({0, 2000, 0});
    struct Case {
        Vec2 velocity;
        Vec2 expected;  // after the main engine's try and one tick in space (no gravity)
    };
    S::mainenginethrustlevel = 1;
    const Case cases[] = {
        {{0, 40.2f}, {0, 40.2f + Kick(2)}},
        {{0, 40.4f}, {0, 40.4f + Kick(2)}},
        {{0, 40.5f}, {0, 40}},
        {{3, -41}, {3, -40}},
        {{40.5f, 10}, {40, 10}},
        {{-45, -45}, {-45, -40}},  // vertical first; the horizontal waits for the next try
    };
    for (const Case& c : cases) {
        body->SetVelocity(c.velocity);
        mover->MainEngine();
        Active().PhysicsTick();
        EXPECT_NEAR(body->Velocity().x, c.expected.x, 1e-3f) << c.velocity.x << "," << c.velocity.y;
        EXPECT_NEAR(body->Velocity().y, c.expected.y, 1e-3f) << c.velocity.x << "," << c.velocity.y;
    }
}

TEST_F(DroneTest, ThrustFactorsFollowTheAltitudeBandIncludingItsEdges) {
    Build({0, 2000, 0});
    struct Case {
        float height;
        float startVy;
        void (StandardCommandModMover::*thrust)();
        float factor;        // along up (+) or down (-)
        float gravityScale;  // of the band the drone is in
    };
    using M = StandardCommandModMover;
    // The edges belong to different bands for thrust and gravity: at 500 the main engine gives
    // nothing while gravity is still 0.05, and 1000 already counts as space. At 750 the main
    // engine depends on the direction of travel, 0.5 rising and 1.5 falling. The emergency thrust
    // keeps its full 2 there, where Forward has 0.05. At 9500 gravity is negative and pulls
    // upwards.
    const Case cases[] = {
        {400, 0, &M::MainEngine, 2.5f, 0.05f},
        {500, 0, &M::MainEngine, 0, 0.05f},
        {750, 1, &M::MainEngine, 0.5f, 0.2f},
        {750, -1, &M::MainEngine, 1.5f, 0.2f},
        {1000, 0, &M::MainEngine, 2, 0},
        {5000, 0, &M::MainEngine, 2, 0},
        {500, 0, &M::Forward, 2, 0.05f},
        {750, 0, &M::Forward, 0.05f, 0.2f},
        {1000, 0, &M::Forward, 2, 0},
        {750, 0, &M::Backward, -0.05f, 0.2f},
        {750, 0, &M::EmergencyForward, 2, 0.2f},
        {9500, 0, &M::Backward, -2, -0.05f},
    };
    S::mainenginethrustlevel = 1;
    // Called through a local pointer: GCC's undefined-behaviour checks misread a call through a
    // member-function pointer on the fixture's own member.
    M* const flight = mover;
    for (const Case& c : cases) {
        Active().FindByName("Drone0")->transform.SetPosition({0, c.height, 0});
        // Set before the thrust call, since the main engine's factor depends on the vertical speed
        // as well as the height.
        body->SetVelocity({0, c.startVy});
        (flight->*c.thrust)();
        Active().PhysicsTick();
        // For the falling row at 750: -1 + Kick(1.5) - 0.2 * 9.81 * 0.02, which takes about 0.039
        // off. The new band's gravity already acts in this first tick.
        const float expected = c.startVy + Kick(c.factor) - c.gravityScale * kGravity * kTick;
        EXPECT_NEAR(body->Velocity().y, expected, 2e-3f) << "at " << c.height;
    }
}

// In high air sideways thrust has 0.5 where Forward has 0.05; in space both have 2.
TEST_F(DroneTest, SidewaysThrustIsWeakerInHighAirByItsOwnFactor) {
    Build({0, 750, 0});
    mover->MoveLeft();
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, -Kick(0.5f), 1e-4f);
    Active().FindByName("Drone0")->transform.SetPosition({0, 3000, 0});
    // Clears the leftward speed of the first push, which would otherwise be part of the second
    // result.
    body->SetVelocity({0, 0});
    mover->MoveRight();
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, Kick(2), 1e-4f);
}

TEST_F(DroneTest, ConditionAndSlidersScaleTurnRateAndNavigationForce) {
    Build({0, 3000, 0});
    struct Case {
        int condition;
        float rotateSlider, navSlider;
        float turnRate, sideways;
    };
    // The turn rate is 75 * condition / 10 * slider and the sideways force is condition / 10 *
    // slider. The last row gives 75 * 0.4 * 0.5 = 15 and 0.4 * 2 = 0.8, so a slider may also go
    // above 1.
    const Case cases[] = {{10, 1, 1, 75, 1},
                          {5, 1, 1, 37.5f, 0.5f},
                          {10, 0.5f, 0.2f, 37.5f, 0.2f},
                          {4, 0.5f, 2, 15, 0.8f}};
    for (const Case& c : cases) {
        S::damageindicator = c.condition;
        DashboardIndicators::rotatelevelcontrol = c.rotateSlider;
        DashboardIndicators::navlevelcontrol = c.navSlider;
        // The tick works out both values from the condition and the sliders; RotateLeft then turns
        // the body at once, without another tick. At 75 degrees a second that is 1.5 degrees.
        Active().PhysicsTick();
        EXPECT_FLOAT_EQ(mover->rotatethrust, c.turnRate);
        EXPECT_FLOAT_EQ(mover->sidewaysthrust, c.sideways);
        // One tick of turning anticlockwise from 0.
        body->SetRotation(0);
        mover->RotateLeft();
        EXPECT_NEAR(body->Rotation(), c.turnRate * kTick, 1e-3f);
    }
}

TEST_F(DroneTest, AutomaticThrottleRisesToAFifthBelow1000UnlessTheParachutesAreOut) {
    Build({0, 950, 0});
    S::mainenginethrustlevel = 0;
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0.2f);
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0.2f) << "one step, then no more";

    S::mainenginethrustlevel = 0;
    // The throttle is back at 0 and the height is still below 1000, so the parachutes alone hold
    // the automatic step back.
    board->parachuteenable = true;
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0);

    board->parachuteenable = false;
    Active().FindByName("Drone0")->transform.SetPosition({0, 1001, 0});
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0) << "not in space";
}

TEST_F(DroneTest, RefuellingHoldsTheDroneAndUndocksOnceWhenThePodRunsDry) {
    Build({3000, 5000, 0});
    board->stationfuelup = true;
    // Tanks low and pod not empty: neither reason to undock applies, so the drone is held still
    // and nothing is logged.
    S::multilandermainenginefuel = 100;
    S::navigationalThrustersfuel = 100;
    S::fuelpodfuel = 500;
    body->SetVelocity({2, 1});
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);
    EXPECT_TRUE(board->stationfuelup);
    EXPECT_TRUE(log->said.empty());

    S::fuelpodfuel = -25;  // the last step took the pod below empty
    // Five ticks with the pod still below empty, yet one log line: the first undocking clears
    // stationfuelup, and that keeps it from repeating.
    for (int i = 0; i < 5; ++i) Active().PhysicsTick();
    EXPECT_FALSE(board->stationfuelup);
    EXPECT_EQ(log->said, test::Said{"CommandMod# Auto undock sequence triggered"});
    EXPECT_TRUE(board->navthrustdown) << "the push away";
}

TEST_F(DroneTest, RefuellingEndsWithFullTanksAndUndocksOnce) {
    Build({3000, 5000, 0});
    board->stationfuelup = true;
    S::multilandermainenginefuel = 10010;
    S::navigationalThrustersfuel = 15020;
    // The pod still has fuel, so here the full tanks alone end the refuelling.
    S::fuelpodfuel = 500;
    for (int i = 0; i < 3; ++i) Active().PhysicsTick();
    EXPECT_FALSE(board->stationfuelup);
    EXPECT_EQ(log->said, test::Said{"CommandMod# Auto undock sequence triggered"});
}

TEST_F(DroneTest, CarryingAPayloadInTheAtmosphereCostsAPointEvery31Ticks) {
    Build({0, 999, 0});
    board->payloadbool = true;
    // The 30th tick is still free and the 31st takes the point; the count then starts again, so 31
    // more ticks take the next one.
    for (int i = 0; i < 30; ++i) Active().PhysicsTick();
    EXPECT_EQ(S::damageindicator, 10);
    Active().PhysicsTick();
    EXPECT_EQ(S::damageindicator, 9);
    const test::Said lines{"CommandMod# ALERT!", "CommandMod# ###Atmosphere detected###",
                           "CommandMod# Exceeding docked vehicle capability",
                           "CommandMod# PULL UP"};
    EXPECT_EQ(log->said, lines);
    for (int i = 0; i < 31; ++i) Active().PhysicsTick();
    EXPECT_EQ(S::damageindicator, 8);

    // In space nothing is lost.
    Active().FindByName("Drone0")->transform.SetPosition({0, 1000, 0});
    // Without this the fall gathered in the atmosphere would carry the drone back below 1000,
    // where points are lost. At 1000 there is no gravity, so it stays put for two full periods of
    // 31 ticks.
    body->SetVelocity({0, 0});
    for (int i = 0; i < 62; ++i) Active().PhysicsTick();
    EXPECT_EQ(S::damageindicator, 8);
}

TEST_F(DroneTest, AResetInProgressDestroysTheDrone) {
    Build({0, 3000, 0});
    board->resetdestroy = true;
    // After this frame the drone is gone, and the fixture's pointers to its body and scripts must
    // not be used.
    loop.RunFrame();
    EXPECT_EQ(Active().FindByName("Drone0"), nullptr);
}

}  // namespace
}  // namespace oy
