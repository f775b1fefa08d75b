/*
 * Drives a drone through single physics ticks with commands, keys or throttle set, then checks
 * what each tick burned, which jets and sounds ran and how the body moved. Commands are blackboard
 * flags that a test raises before it calls PhysicsTick. Fuel, throttle and held keys are shared
 * static state, so the fixture sets both tanks to 100 before a test and lets go of the keys after
 * it.
 */
#include <gtest/gtest.h>

#include "drone/DroneFixture.hpp"
#include "platform/Keyboard.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::DroneTest;

class InputsTest : public DroneTest {
  protected:
    void SetUp() override {
        DroneTest::SetUp();
        Build({0, 3000, 0});
        S::navigationalThrustersfuel = 100;
        S::multilandermainenginefuel = 100;
    }
    void TearDown() override {
        // Held keys outlive the drone, so without this Q or S would still be down in the next
        // test.
        Keyboard::ReleaseAll();
        DroneTest::TearDown();
    }
    void ClearCommands() {
        board->navthrustup = board->navthrustdown = board->navthrustleft = false;
        board->navthrustright = board->navthrusttopleft = board->navthrusttopright = false;
    }
};

TEST_F(InputsTest, EachCommandCostsItsThrustersFuel) {
    struct Case {
        // Pointers to members let one loop raise a different flag for each row; a null `second`
        // means a single command.
        bool StaticsnVariables::*flag;
        bool StaticsnVariables::*second;
        int cost;
    };
    using B = StaticsnVariables;
    const Case cases[] = {
        {&B::navthrustup, nullptr, 1},
        {&B::navthrustdown, nullptr, 1},
        {&B::navthrustleft, nullptr, 2},
        {&B::navthrustright, nullptr, 2},
        {&B::navthrusttopleft, nullptr, 2},
        {&B::navthrusttopright, nullptr, 2},
        {&B::navthrustleft, &B::navthrustright, 4},
    };
    for (const Case& c : cases) {
        // The same drone serves all rows, so a flag left up would add its cost to the next:
        // navthrustdown after navthrustup would burn 2, not 1.
        ClearCommands();
        board->*c.flag = true;
        if (c.second) board->*c.second = true;
        S::navigationalThrustersfuel = 100;
        Active().PhysicsTick();
        EXPECT_EQ(S::navigationalThrustersfuel, 100 - c.cost);
    }
}

TEST_F(InputsTest, SidewaysMoveFiresTheSideAndTheMatchingCornerThruster) {
    board->navthrustleft = true;
    Active().PhysicsTick();
    EXPECT_TRUE(inputs->leftparticlesystem->IsPlaying());
    EXPECT_TRUE(inputs->topleftparticlesystem->IsPlaying());
    EXPECT_TRUE(inputs->leftaudio->IsEnabled());
    EXPECT_FALSE(inputs->rightparticlesystem->IsPlaying());
    EXPECT_FALSE(inputs->rightaudio->IsEnabled());
    EXPECT_GT(body->Velocity().x, 0) << "the left thruster moves the drone right";
    EXPECT_NEAR(body->Rotation(), 0, 1e-4f) << "the corner thruster fires without turning";

    board->navthrustleft = false;
    Active().PhysicsTick();
    EXPECT_FALSE(inputs->leftparticlesystem->IsPlaying());
    EXPECT_FALSE(inputs->leftaudio->IsEnabled());
}

TEST_F(InputsTest, TheLastUnitOfThrusterFuelIsNeverUsed) {
    board->navthrustleft = true;
    // One unit is not enough to fire: a thruster needs 2 before it burns 1, so the tank stays at 1
    // and the drone gets no push.
    S::navigationalThrustersfuel = 1;
    Active().PhysicsTick();
    EXPECT_EQ(S::navigationalThrustersfuel, 1);
    EXPECT_FALSE(inputs->leftparticlesystem->IsPlaying());
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);

    // With 2 units the side thruster fires and the corner thruster then has none.
    S::navigationalThrustersfuel = 2;
    Active().PhysicsTick();
    EXPECT_EQ(S::navigationalThrustersfuel, 1);
    EXPECT_TRUE(inputs->leftparticlesystem->IsPlaying());
    EXPECT_FALSE(inputs->topleftparticlesystem->IsPlaying());
}

TEST_F(InputsTest, KeysWorkLikeTheCommands) {
    Keyboard::SetHeld(Key::Q, true);
    Active().PhysicsTick();
    EXPECT_EQ(S::navigationalThrustersfuel, 98);
    // Rotation reads as 0 to 360, so a small clockwise turn from 0 shows as just under 360; a turn
    // the other way would give a small angle and fail the next check.
    EXPECT_LT(body->Rotation(), 360);
    EXPECT_GT(body->Rotation(), 358) << "Q turns clockwise";
}

TEST_F(InputsTest, MainEngineNeedsATenthOfThrottleOrSAndTwoUnits) {
    S::mainenginethrustlevel = 0.2f;
    S::multilandermainenginefuel = 1;
    Active().PhysicsTick();
    EXPECT_EQ(S::multilandermainenginefuel, 1);
    EXPECT_FALSE(inputs->mainparticlesystem->IsPlaying());

    S::multilandermainenginefuel = 2;
    Active().PhysicsTick();
    EXPECT_EQ(S::multilandermainenginefuel, 1);
    EXPECT_TRUE(inputs->mainaudio->IsEnabled());
    EXPECT_GT(body->Velocity().y, 0);

    // S with the throttle at 0 burns fuel for no force.
    S::mainenginethrustlevel = 0;
    S::multilandermainenginefuel = 10;
    // The burn above left an upward speed, which would hide that S adds none.
    body->SetVelocity({0, 0});
    Keyboard::SetHeld(Key::S, true);
    Active().PhysicsTick();
    EXPECT_EQ(S::multilandermainenginefuel, 9);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);
}

}  // namespace
}  // namespace oy
