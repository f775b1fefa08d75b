// The lander's flight model where it differs from the moon vehicle's: flown while no vehicle is
// docked, named on creation without touching the shared values, turning at 75 degrees a second,
// pulled by the moon even while the crane turns, held at (1, 0) during a restoration, and
// removed by a reset only.

#include <gtest/gtest.h>

#include "moon/MoonCraftFixture.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using M = StandardLanderMovement;
using test::LanderFlightTest;

constexpr float kTick = 0.02f;

TEST_F(LanderFlightTest, CreationNamesTheLanderAndLeavesTheTanksAndConditionAsTheyWere) {
    Build({0, 9990, 0});
    ASSERT_NE(Active().FindByName(name::kLander), nullptr);
    // A second lander launched mid-game, after the vehicle has used fuel and taken damage.
    S::navigationalThrustersfuel = 1234;
    S::multilandermainenginefuel = 567;
    S::damageindicator = 6;
    SceneObject& second = Active().CreateObject("Second");
    second.Add<StandardLanderMovement>();
    EXPECT_EQ(second.Name(), name::kLander);
    EXPECT_EQ(S::navigationalThrustersfuel, 1234);
    EXPECT_EQ(S::multilandermainenginefuel, 567);
    EXPECT_EQ(S::damageindicator, 6);
}

TEST_F(LanderFlightTest, FlownOnlyWhileNoVehicleIsDocked) {
    Build({300, 500, 0});
    board->landerdocked = true;  // a vehicle is the flown craft
    body->SetVelocity({3, -2});
    S::landerx = 1500;
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::landerx, 1500) << "a lander not flown publishes nothing";
    EXPECT_FLOAT_EQ(body->GravityScale(), 0);

    board->landerdocked = false;
    Active().PhysicsTick();
    EXPECT_NEAR(S::landerx, 300, 0.1f);
    EXPECT_FLOAT_EQ(S::landerxvelocity, 3);
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.05f) << "Earth's air";
}

TEST_F(LanderFlightTest, TurnsAt75DegreesASecondScaledByConditionAndSlider) {
    Build({0, 5000, 0});
    struct Case {
        int damage;
        float rotateLevel;
        float turnRate;
    };
    const Case cases[] = {{10, 1, 75}, {5, 1, 37.5f}, {10, 0.4f, 30}, {2, 0.5f, 7.5f}};
    for (const Case& c : cases) {
        S::damageindicator = c.damage;
        DashboardIndicators::rotatelevelcontrol = c.rotateLevel;
        body->SetRotation(0);
        Active().PhysicsTick();
        EXPECT_FLOAT_EQ(mover->rotatethrust, c.turnRate) << c.damage << " " << c.rotateLevel;
        mover->RotateLeft();
        EXPECT_NEAR(body->Rotation(), c.turnRate * kTick, 1e-4f) << c.damage;
    }
}

TEST_F(LanderFlightTest, TheMoonPullsItEvenWhileTheCraneTurns) {
    Build({0, 5000, 0});
    board->allbuttondisabled = true;  // keep the engine off, whatever the height
    struct Case {
        float y;
        bool crane;
        float scale;
    };
    const Case cases[] = {{500, false, 0.05f},
                          {5000, true, 0},
                          {9000, true, 0},
                          {9001, false, -0.05f},
                          {9500, true, -0.05f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GravityAt(c.y, c.crane), c.scale) << c.y << (c.crane ? " crane" : "");
    }
}

TEST_F(LanderFlightTest, ARestorationStartsEveryTickFromADriftOfOneToTheRight) {
    Build({0, 5000, 0});
    board->fixvehicle = true;
    body->SetVelocity({5, -3});
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-4f);
    EXPECT_FLOAT_EQ(S::landerxvelocity, 1) << "the drift is what the read-outs see";

    // The main engine's push of the tick comes on top of the drift, and is gone the next tick.
    S::multilandermainenginefuel = 100;
    S::mainenginethrustlevel = 1;
    Active().PhysicsTick();
    const float kick = 2 * M::kForceUnit * kTick;
    EXPECT_NEAR(body->Velocity().y, kick, 1e-4f);
    S::mainenginethrustlevel = 0;
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 1, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-4f);

    board->fixvehicle = false;
    body->SetVelocity({5, -3});
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 5, 1e-4f) << "restored, the lander keeps its speed";
}

TEST_F(LanderFlightTest, OnlyAResetRemovesTheLanderFlownOrNot) {
    for (bool docked : {false, true}) {
        Build({0, 9990, 0});
        board->landerdocked = docked;
        board->finalmoonlaunch = true;  // the vehicle's launch leaves the lander alone
        Active().PhysicsTick();
        ASSERT_NE(Active().FindByName(name::kLander), nullptr) << docked;
        board->resetdestroy = true;
        Active().PhysicsTick();
        EXPECT_EQ(Active().FindByName(name::kLander), nullptr) << docked;
        board->resetdestroy = board->finalmoonlaunch = false;
    }
}

}  // namespace
}  // namespace oy
