// The lander's controls: the vehicle's command table, fired only while no vehicle is docked.

#include <gtest/gtest.h>

#include "moon/MoonCraftFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using test::LanderFlightTest;

class LanderInputsTest : public LanderFlightTest {
  protected:
    void SetUp() override {
        LanderFlightTest::SetUp();
        Build({0, 5000, 0});
        S::navigationalThrustersfuel = 100;
        S::multilandermainenginefuel = 100;
    }
    std::string FiringThrusters() const {
        std::string out;
        for (const Inputs::NavThruster* t : Thrusters()) out += Firing(*t) ? '1' : '0';
        return out;
    }
};

TEST_F(LanderInputsTest, TheCommandsFlyTheLanderOnlyWhileNoVehicleIsDocked) {
    // Undocked, the up thrusters push the lander along its own up and the corner turn turns it.
    board->navthrustup = true;
    board->navthrusttopright = true;
    S::mainenginethrustlevel = 1;
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00111001");
    EXPECT_TRUE(Firing(inputs->mainengine));
    EXPECT_EQ(S::navigationalThrustersfuel, 100 - 3);
    EXPECT_EQ(S::multilandermainenginefuel, 99);
    EXPECT_GT(body->Velocity().y, 0);
    EXPECT_NEAR(body->Rotation(), StandardLanderMovement::kFullTurnRate * 0.02f, 1e-4f)
        << "anticlockwise at 75 degrees a second";

    // A vehicle docks: the lander's controls go dead and its jets go out, keys or flags.
    board->landerdocked = true;
    Keyboard::SetHeld(Key::S, true);
    Keyboard::SetHeld(Key::A, true);
    body->SetVelocity({0, 0});
    body->SetRotation(0);
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00000000");
    EXPECT_FALSE(Firing(inputs->mainengine));
    EXPECT_EQ(S::navigationalThrustersfuel, 97);
    EXPECT_EQ(S::multilandermainenginefuel, 99);
    EXPECT_FLOAT_EQ(body->Velocity().y, 0);
    EXPECT_FLOAT_EQ(body->Rotation(), 0);

    board->landerdocked = false;  // undocked again, the held keys fly it
    board->navthrustup = board->navthrusttopright = false;
    S::mainenginethrustlevel = 0;
    Active().PhysicsTick();
    EXPECT_EQ(FiringThrusters(), "00001010") << "A: the left thruster and its corner";
    EXPECT_TRUE(Firing(inputs->mainengine)) << "S";
    EXPECT_GT(body->Velocity().x, 0);
}

}  // namespace
}  // namespace oy
