/*
 * Puts a moon vehicle at a chosen height, runs physics ticks and checks what the movement script
 * does to its body and to the shared values. Input goes in through the static values, the flags on
 * the board and the body itself; results are read back from the same places after a tick. Order
 * within a tick matters: speed is published before the engine tries to push, and thrust factors
 * are refreshed before they are used. Height selects the behaviour, so most tests start at 5000,
 * where gravity is zero and a change of speed comes from thrust alone.
 */
#include <gtest/gtest.h>

#include "moon/MoonCraftFixture.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using M = StandardMoonVehicleMovement;
using test::MoonVehicleTest;

// Length of one physics tick in seconds, 50 to the second.
constexpr float kTick = 0.02f;
// The speed one tick of a thrust factor adds to the test's vehicle of mass 1.
float Kick(float factor) {
    // Force times time, with no division because the mass is 1; Kick(2) is therefore twice
    // Kick(1).
    return factor * M::kForceUnit * kTick;
}

TEST_F(MoonVehicleTest, CreationNamesTheVehicleAndFillsItsTanks) {
    Build({0, 5000, 0});
    EXPECT_NE(Active().FindByName(name::kMoonVehicle), nullptr);
    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
    EXPECT_EQ(S::multilandermainenginefuel, 10000);
    EXPECT_EQ(S::damageindicator, 10);
}

TEST_F(MoonVehicleTest, OnlyADockedVehiclePublishesAndFeelsGravity) {
    Build({300, 500, 0});
    board->landerdocked = false;
    body->SetVelocity({3, -2});
    // 1500 matches neither coordinate of the vehicle, so a publication would show at once.
    S::landerx = S::landery = 1500;
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::landerx, 1500) << "an inert vehicle publishes nothing";
    EXPECT_FLOAT_EQ(body->GravityScale(), 0) << "and keeps the template's gravity";

    board->landerdocked = true;
    body->SetRotation(30);
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::landerxvelocity, 3);
    EXPECT_FLOAT_EQ(S::landeryvelocity, -2);
    // The body covers 3 * 0.02 = 0.06 sideways in the tick, so the tolerance has to be wider than
    // that.
    EXPECT_NEAR(S::landerx, 300, 0.1f);
    EXPECT_NEAR(S::landery, 500, 0.1f);
    EXPECT_NEAR(S::landerrotation.z, 30, 1e-3f);
    // A turn of 30 degrees about z has the sine of half its angle as z component: sin 15 degrees,
    // about 0.259.
    EXPECT_NEAR(S::landerrotationz, std::sin(15 * 3.14159265f / 180), 1e-4f)
        << "the rotation quaternion's z component";
    EXPECT_FLOAT_EQ(body->GravityScale(), 0.05f);
}

TEST_F(MoonVehicleTest, SpeedCapClampsOneComponentPerTryFromThePublishedSpeed) {
    Build({0, 5000, 0});
    S::mainenginethrustlevel = 1;  // the main engine tries every tick
    // Both components exceed the cap of 40. The first try cuts 41 to 40 and leaves x alone; the
    // second finds y within the cap and cuts x from 50 to 40; the third finds both within it and
    // pushes.
    body->SetVelocity({50, 41});
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 50, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 40, 1e-3f) << "vertical first";
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 40, 1e-3f);
    EXPECT_NEAR(body->Velocity().y, 40, 1e-3f);
    Active().PhysicsTick();
    EXPECT_NEAR(body->Velocity().y, 40 + Kick(2), 1e-3f) << "within the cap the engine pushes";

    // 40.4 is still inside; -40.5 is not.
    S::mainenginethrustlevel = 0;
    S::landerxvelocity = 0;
    S::landeryvelocity = 40.4f;
    body->SetVelocity({0, 40.4f});
    mover->Forward();
    EXPECT_NEAR(body->Velocity().y, 40.4f, 1e-3f);
    // The body still moves up at about 40.4 here. Ending at -40 shows that both the test and the
    // sign of the clamp come from the published speed, not from the body.
    S::landeryvelocity = -40.5f;
    mover->Backward();
    EXPECT_NEAR(body->Velocity().y, -40, 1e-3f);
}

TEST_F(MoonVehicleTest, DamageAndThePowerSlidersScaleThrustAndTurnRate) {
    Build({0, 5000, 0});
    struct Case {
        int damage;
        float rotateLevel, navLevel;
        float turnRate, sideways;
    };
    // Damage counts down from 10, so 5 halves both results: 20 * 0.5 = 10 and 1 * 0.5 = 0.5. In
    // the last row the sliders act separately, giving 20 * 0.5 = 10 for turning and 0.25 for
    // sideways thrust.
    const Case cases[] = {{10, 1, 1, 20, 1}, {5, 1, 1, 10, 0.5f}, {10, 0.5f, 0.25f, 10, 0.25f}};
    for (const Case& c : cases) {
        S::damageindicator = c.damage;
        DashboardIndicators::rotatelevelcontrol = c.rotateLevel;
        DashboardIndicators::navlevelcontrol = c.navLevel;
        body->SetVelocity({0, 0});
        body->SetRotation(0);
        board->navthrustup = true;  // Forward, factor sidewaysthrust
        // One tick both recomputes the factors and pushes with them; using the previous row's
        // factor would give the wrong speed.
        Active().PhysicsTick();
        board->navthrustup = false;
        EXPECT_FLOAT_EQ(mover->rotatethrust, c.turnRate) << c.damage;
        EXPECT_FLOAT_EQ(mover->sidewaysthrust, c.sideways) << c.damage;
        EXPECT_NEAR(body->Velocity().y, Kick(c.sideways), 1e-4f) << c.damage;
        mover->RotateLeft();
        // The direct call turns the body at once by one tick's share, 20 * 0.02 = 0.4 degrees in
        // the first row.
        EXPECT_NEAR(body->Rotation(), c.turnRate * kTick, 1e-4f) << c.damage;
    }
}

TEST_F(MoonVehicleTest, GravityFollowsAltitudeWithTheMoonPullingUpAbove9000) {
    Build({0, 5000, 0});
    board->allbuttondisabled = true;  // keep the engine off, whatever the height
    struct Case {
        float y;
        bool crane;
        float scale;
    };
    // The rows sit on both sides of each limit: 999 still has gravity and 1000 has none, 9000 has
    // none and 9001 is pulled up. With the crane the pull above 9000 is absent.
    const Case cases[] = {{500, false, 0.05f},   {999, false, 0.05f}, {1000, false, 0},
                          {6999, false, 0},      {7000, false, 0},    {9000, false, 0},
                          {9001, false, -0.05f}, {9500, true, 0}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GravityAt(c.y, c.crane), c.scale) << c.y << (c.crane ? " crane" : "");
    }
}

TEST_F(MoonVehicleTest, NearTheMoonTheEngineIsRaisedToItsFirstStep) {
    Build({0, 9000, 0});
    S::mainenginethrustlevel = 0;
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0) << "not at 9000 itself";

    board->allbuttondisabled = true;
    body->SetPosition({0, 9100});
    Active().PhysicsTick();
    EXPECT_FLOAT_EQ(S::mainenginethrustlevel, 0) << "not while the buttons are disabled";

    board->allbuttondisabled = false;
    // A raise repeated on each of the three ticks would end at 0.6 instead of 0.2.
    for (int i = 0; i < 3; ++i) Active().PhysicsTick();
    EXPECT_NEAR(S::mainenginethrustlevel, 0.2f, 1e-5f) << "raised once, then left alone";
    EXPECT_EQ(S::mainenginelevelindicator, 1);
}

TEST_F(MoonVehicleTest, EarthsAirCostsAPointEvery31TicksWithFourLines) {
    Build({0, 999, 0});
    const test::Said alert = {"Lander# ALERT!", "Lander# Atmosphere detected",
                              "Lander# Exceeding vehicle capability", "Lander# Return to Space"};
    const auto hold = [&] {  // keep the vehicle where it is
        body->SetVelocity({0, 0});
        body->SetPosition({0, 999});
        Active().PhysicsTick();
    };
    for (int i = 0; i < 30; ++i) hold();
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_TRUE(log->said.empty());
    hold();
    EXPECT_EQ(S::damageindicator, 9);
    EXPECT_EQ(log->said, alert);
    // The count starts again after each point, so the second point needs another full 31 ticks, 62
    // in total.
    for (int i = 0; i < 31; ++i) hold();
    EXPECT_EQ(S::damageindicator, 8);
    EXPECT_EQ(log->said.size(), 8u);

    board->landerdocked = false;  // an inert vehicle takes no damage
    // 40 ticks exceed the 31 a point takes, so a count still running would show.
    for (int i = 0; i < 40; ++i) hold();
    EXPECT_EQ(S::damageindicator, 8);
}

TEST_F(MoonVehicleTest, AResetOrTheFinalLaunchRemovesTheVehicleDockedOrNot) {
    // Pointers to members let one loop set either flag. Each round builds a new vehicle, because
    // the previous round removed its own.
    for (bool StaticsnVariables::*flag : {&S::resetdestroy, &S::finalmoonlaunch}) {
        Build({0, 5000, 0});
        board->landerdocked = false;
        Active().PhysicsTick();
        ASSERT_NE(Active().FindByName(name::kMoonVehicle), nullptr);
        board->*flag = true;
        Active().PhysicsTick();
        EXPECT_EQ(Active().FindByName(name::kMoonVehicle), nullptr);
    }
}

}  // namespace
}  // namespace oy
