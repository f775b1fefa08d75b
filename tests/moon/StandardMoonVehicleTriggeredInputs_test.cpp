/*
 * Gives the moon vehicle commands by board flag, key or throttle, runs a physics tick and checks
 * which jets fire, how the body moves and how much fuel is gone. The vehicle hangs at 5000, where
 * gravity is zero, so its speed comes from the thrusters alone. Navigation jets and the main
 * engine burn from separate tanks, and both obey the same two conditions: the vehicle must be
 * docked and its tank must hold more than one unit.
 */
#include <gtest/gtest.h>

#include "moon/MoonCraftFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::MoonVehicleTest;

class MoonInputsTest : public MoonVehicleTest {
  protected:
    void SetUp() override {
        MoonVehicleTest::SetUp();
        Build({0, 5000, 0});
        // These must come after Build, which fills the tanks to 15000 and 10000. With 100 units
        // the cost of a tick is easy to read.
        S::navigationalThrustersfuel = 100;
        S::multilandermainenginefuel = 100;
    }
    // A flag stays set until it is cleared, so without this the command of one row would mix with
    // that of the next.
    void ClearCommands() {
        board->navthrustup = board->navthrustdown = board->navthrustleft = false;
        board->navthrustright = board->navthrusttopleft = board->navthrusttopright = false;
    }
    // Which of the eight navigation thrusters fire, in order, as 0 and 1.
    std::string FiringThrusters() const {
        std::string out;
        // The characters follow the order of Thrusters(), which the firing column of the table
        // below relies on.
        for (const Inputs::NavThruster* t : Thrusters()) out += Firing(*t) ? '1' : '0';
        return out;
    }
};

TEST_F(MoonInputsTest, EachCommandFiresItsRowsMovesTheVehicleAndBurnsFuel) {
    using B = StaticsnVariables;
    struct Case {
        bool StaticsnVariables::*flag;
        Key key;
        const char* firing;  // top1 top2 bottom1 bottom2 left right topleft topright
        int cost;
        Vec2 push;      // the sign of the velocity change
        float turning;  // the sign of the turn
    };
    // The top and bottom pairs cost one unit for two jets, while the other commands cost one unit
    // per jet. Jets push away from their own side: the left ones drive the vehicle towards
    // positive x. The last two commands combine a side jet with the corner jet of the opposite
    // side and turn the vehicle without moving it.
    const Case cases[] = {
        {&B::navthrustdown, Key::W, "11000000", 1, {0, -1}, 0},
        {&B::navthrustup, Key::X, "00110000", 1, {0, 1}, 0},
        {&B::navthrustleft, Key::A, "00001010", 2, {1, 0}, 0},
        {&B::navthrustright, Key::D, "00000101", 2, {-1, 0}, 0},
        {&B::navthrusttopleft, Key::Q, "00000110", 2, {0, 0}, -1},
        {&B::navthrusttopright, Key::E, "00001001", 2, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        for (bool byKey : {false, true}) {
            ClearCommands();
            Keyboard::ReleaseAll();
            if (byKey) {
                Keyboard::SetHeld(c.key, true);
            } else {
                board->*c.flag = true;
            }
            body->SetVelocity({0, 0});
            body->SetRotation(0);
            // Refilled for each run, so that 100 minus the cost holds for the twelfth run as for
            // the first.
            S::navigationalThrustersfuel = 100;
            Active().PhysicsTick();
            const std::string what = c.firing + std::string(byKey ? " by key" : " by flag");
            EXPECT_EQ(FiringThrusters(), c.firing) << what;
            EXPECT_EQ(S::navigationalThrustersfuel, 100 - c.cost) << what;
            const Vec2 v = body->Velocity();
            // The difference of the two comparisons is the sign, 1, 0 or -1, with anything within
            // 1e-4 counted as zero.
            EXPECT_EQ((v.x > 1e-4f) - (v.x < -1e-4f), static_cast<int>(c.push.x)) << what;
            EXPECT_EQ((v.y > 1e-4f) - (v.y < -1e-4f), static_cast<int>(c.push.y)) << what;
            // Rotation is read as 0 to 360, so a small negative turn such as -0.4 arrives as 359.6
            // and has to be brought back below zero.
            const float turn = body->Rotation() > 180 ? body->Rotation() - 360 : body->Rotation();
            EXPECT_EQ((turn > 1e-4f) - (turn < -1e-4f), static_cast<int>(c.turning)) << what;
        }
    }
    ClearCommands();
    Keyboard::ReleaseAll();
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00000000") << "released, every jet goes out";
}

TEST_F(MoonInputsTest, TheLastUnitOfEachTankIsNeverBurnt) {
    board->navthrustleft = true;
    S::mainenginethrustlevel = 1;
    // One unit counts as empty for both tanks: no jet lights, nothing is burnt and the vehicle
    // gets no push.
    S::navigationalThrustersfuel = 1;
    S::multilandermainenginefuel = 1;
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00000000");
    EXPECT_FALSE(Firing(inputs->mainengine));
    EXPECT_EQ(S::navigationalThrustersfuel, 1);
    EXPECT_EQ(S::multilandermainenginefuel, 1);
    EXPECT_FLOAT_EQ(body->Velocity().x, 0);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);

    // With 2 units the side thruster takes one and its corner thruster finds the tank at 1.
    S::navigationalThrustersfuel = 2;
    S::multilandermainenginefuel = 2;
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00001000");
    EXPECT_TRUE(Firing(inputs->mainengine));
    EXPECT_EQ(S::navigationalThrustersfuel, 1);
    EXPECT_EQ(S::multilandermainenginefuel, 1);
}

TEST_F(MoonInputsTest, TheMainEngineFiresOnTheThrottleOrTheSKey) {
    struct Case {
        float throttle;
        bool keyS;
        bool fires;
    };
    // The throttle starts the engine from 0.1 upwards, that value included. The S key lights it at
    // throttle 0 too.
    const Case cases[] = {{0, false, false},
                          {0.09f, false, false},
                          {0.1f, false, true},
                          {0.2f, false, true},
                          {0, true, true}};
    for (const Case& c : cases) {
        S::mainenginethrustlevel = c.throttle;
        Keyboard::SetHeld(Key::S, c.keyS);
        S::multilandermainenginefuel = 100;
        body->SetVelocity({0, 0});
        Active().PhysicsTick();
        EXPECT_EQ(Firing(inputs->mainengine), c.fires) << c.throttle << (c.keyS ? " S" : "");
        EXPECT_EQ(S::multilandermainenginefuel, c.fires ? 99 : 100) << c.throttle;
        // The push grows with the throttle, so the S key at throttle 0 burns a unit yet adds no
        // speed. At 0.2 the factor is 0.4.
        EXPECT_NEAR(
            body->Velocity().y,
            c.throttle * 2 * StandardMoonVehicleMovement::kForceUnit * (c.fires ? 0.02f : 0), 1e-4f)
            << c.throttle;
    }
}

TEST_F(MoonInputsTest, AnUndockedVehicleIgnoresTheControlsAndPutsItsJetsOut) {
    board->navthrustup = true;
    S::mainenginethrustlevel = 1;
    Active().PhysicsTick();
    // The jets must be seen burning first, or finding them out later would prove nothing.
    ASSERT_EQ(FiringThrusters(), "00110000");
    ASSERT_TRUE(Firing(inputs->mainengine));

    board->landerdocked = false;  // the lander has left: the vehicle is scenery
    // The flag for the opposite direction and the full throttle are still set, so flag, key and
    // throttle are all ignored together.
    Keyboard::SetHeld(Key::W, true);
    body->SetVelocity({0, 0});
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00000000");
    EXPECT_FALSE(Firing(inputs->mainengine));
    // The missing unit in each tank was burnt by the first, docked tick.
    EXPECT_EQ(S::navigationalThrustersfuel, 99);
    EXPECT_EQ(S::multilandermainenginefuel, 99);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);
}

}  // namespace
}  // namespace oy
