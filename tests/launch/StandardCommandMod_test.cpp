/*
 * Exercises the drone from its ride on the rocket to its release: it copies the rocket's speed,
 * sits on the seat while the blackboard says so, is freed after a timed hold and then gets a short
 * upward push. SetUp only registers the scene; a test calls Load itself and may change withBoard
 * before that. Physics behaviour is stepped with Ticks, while the timed behaviour needs whole
 * frames from the game loop and is measured on the scene clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/StandardLogControl.hpp"
#include "launch/StandardCommandMod.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Mod = StandardCommandMod;

// Matched character by character against the log, so the spelling and the \n\r ending must stay
// equal to what the drone writes.
constexpr const char* kFreed = "CommandMod# Seperation complete, navigate to payload\n\r";

// The search resumes one character after each hit, so overlapping hits count too: "aa" is found
// twice in "aaa".
std::size_t Occurrences(const std::string& text, std::string_view piece) {
    std::size_t found = 0;
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) {
        ++found;
    }
    return found;
}

class StandardCommandModTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // Build runs at load time, not here, and reads withBoard then.
        director.Register("Game", [this](Scene& scene) { Build(scene); });
    }

    void Load() { ASSERT_TRUE(director.LoadNow("Game")); }

    void Build(Scene& scene) {
        if (withBoard) scene.CreateObject("StaticsnVariables").Add<S>();
        // Inactive, so the log's start-up self-test stays out of the text.
        SceneObject& logObject = scene.CreateObject("SysLog");
        logObject.Add<StandardLogControl>();
        logObject.SetActive(false);
        scene.CreateObject("Dashboard").Add<DashBoardScript>();

        SceneObject& drone = scene.CreateObject("CommandMod(Clone)");
        // Far from the seat positions used in the tests, so a jump onto the seat is unmistakable.
        drone.transform.SetPosition({5000, 5000, 0});
        PhysicsBody& body = drone.Add<PhysicsBody>();
        // Without gravity the velocities stay exact, such as (5, -7) after a tick of the free
        // vehicle.
        body.SetGravityScale(0);
        Mod& mod = drone.Add<Mod>();
        mod.sepcompleteint = 0;  // put back at start
    }

    Scene& Active() { return *director.Active(); }
    Mod& Drone() { return *Active().FindScript<Mod>(); }
    S& Board() { return *Active().FindScript<S>(); }
    PhysicsBody& Body() { return *Drone().Owner().Get<PhysicsBody>(); }
    const std::string& LogText() { return Active().FindScript<StandardLogControl>()->logstring; }

    // Steps physics alone, without a frame of the game loop; one tick is 0.02 s.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) Active().PhysicsTick();
    }

    bool withBoard = true;
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(StandardCommandModTest, SceneStartTakesTheBodyAndNamesTheDrone) {
    Load();
    Mod& mod = Drone();
    EXPECT_EQ(mod.Owner().Name(), "Drone0");
    // The lookup by name must find the drone under its new name as well, not just the object
    // report it.
    EXPECT_EQ(Active().FindByName("Drone0"), &mod.Owner());
    ASSERT_TRUE(mod.rb2d);
    EXPECT_EQ(&*mod.rb2d, &Body());
    EXPECT_EQ(mod.sepcompleteint, 5);
    EXPECT_TRUE(mod.staticsnvariables && mod.syslog && mod.dashboardscript);
}

TEST_F(StandardCommandModTest, RidesOnTheRocketWhileAligned) {
    Load();
    Mod& mod = Drone();
    S::rocketxvelocity = 3;
    S::rocketyvelocity = 4;
    S::commandmodspritetransform = {100, 200, 0};
    S::rocketrotation = {0, 0, 30};

    Ticks(1);  // not aligned yet: only the velocity is copied
    EXPECT_FLOAT_EQ(mod.velocityx, 3.0f);
    EXPECT_FLOAT_EQ(mod.velocityy, 4.0f);
    EXPECT_NEAR(mod.Owner().transform.Position().x, 5000.0f, 1e-3f);
    EXPECT_NEAR(Body().Velocity().x, 0.0f, 1e-5f);

    Board().commandmodposition = true;
    Ticks(1);
    // The tick puts the body on the seat and then moves it by the copied velocity, so x ends at
    // 100 + 3 x 0.02 = 100.06 and y at 200 + 4 x 0.02 = 200.08.
    const float dt = 0.02f;
    EXPECT_NEAR(Body().Velocity().x, 3.0f, 1e-4f);
    EXPECT_NEAR(Body().Velocity().y, 4.0f, 1e-4f);
    EXPECT_NEAR(mod.Owner().transform.Position().x, 100.0f + 3 * dt, 1e-3f);
    EXPECT_NEAR(mod.Owner().transform.Position().y, 200.0f + 4 * dt, 1e-3f);
    EXPECT_NEAR(mod.Owner().transform.EulerAngles().z, 30.0f, 1e-3f);

    // It follows the seat as the rocket moves on.
    S::commandmodspritetransform = {110, 260, 0};
    S::rocketrotation = {0, 0, 45};
    S::rocketxvelocity = -2;
    Ticks(1);
    EXPECT_FLOAT_EQ(mod.velocityx, -2.0f);
    // 110 - 2 x 0.02 = 109.96; the vertical speed is still 4, so y is 260.08.
    EXPECT_NEAR(mod.Owner().transform.Position().x, 110.0f - 2 * dt, 1e-3f);
    EXPECT_NEAR(mod.Owner().transform.Position().y, 260.0f + 4 * dt, 1e-3f);
    EXPECT_NEAR(mod.Owner().transform.EulerAngles().z, 45.0f, 1e-3f);
}

// Frame by frame: the release 2 s after the hold began, once, then the push at 0.5 s for 0.2 s.
TEST_F(StandardCommandModTest, FreedOnceTwoSecondsAfterTheHoldThenPushedUpBriefly) {
    Load();
    Mod& mod = Drone();
    // Any value but 4 would do: the change to 4 is what marks the moment of release below.
    Board().camerafocus = 3;
    Board().commandmodposition = true;
    const double start = Active().GetClock().Time();

    double freedAt = -1, pushAt = -1, releaseAt = -1;
    bool refocused = false;
    // Six seconds outlast the whole sequence of 2 + 0.5 + 0.2 s, so a repeated release would still
    // show as a second log line.
    while (Active().GetClock().Time() < start + 6) {
        loop.RunFrame();
        const double now = Active().GetClock().Time() - start;
        if (freedAt < 0 && Board().camerafocus == 4) {
            freedAt = now;
            EXPECT_FALSE(Board().commandmodposition);
            // One down from the 5 set at scene start.
            EXPECT_EQ(mod.sepcompleteint, 4);
            EXPECT_FALSE(Board().navthrustup);
            // The camera moved on; later calls of the hold must not take it back.
            Board().camerafocus = 3;
            refocused = true;
        }
        if (refocused) {
            EXPECT_EQ(Board().camerafocus, 3) << "at " << now;
        }
        if (pushAt < 0 && Board().navthrustup) pushAt = now;
        if (pushAt >= 0 && releaseAt < 0 && !Board().navthrustup) releaseAt = now;
        if (freedAt < 0) {
            EXPECT_TRUE(Board().commandmodposition) << "at " << now;
            EXPECT_EQ(Occurrences(LogText(), kFreed), 0u) << "at " << now;
        }
    }
    ASSERT_GE(freedAt, 0);
    ASSERT_GE(pushAt, 0);
    ASSERT_GE(releaseAt, 0);
    // Changes are noticed only at the end of a frame, so each measured time may be off by a frame
    // or so; two frames, about 0.067 s, are allowed.
    const double frame = 1.0 / 30.0;
    EXPECT_NEAR(freedAt, 2.0, 2 * frame);
    EXPECT_NEAR(pushAt - freedAt, 0.5, 2 * frame);
    EXPECT_NEAR(releaseAt - pushAt, 0.2, 2 * frame);
    EXPECT_EQ(Occurrences(LogText(), kFreed), 1u);
    EXPECT_FALSE(Board().navthrustup);
}

TEST_F(StandardCommandModTest, DriftAwayPressesAndReleasesTheUpThruster) {
    Load();
    // Called directly, the push starts within the call. The checks at 0.15 s and 0.25 s then
    // bracket its 0.2 s length.
    Drone().DriftAway();
    EXPECT_TRUE(Board().navthrustup);
    const double start = Active().GetClock().Time();
    while (Active().GetClock().Time() < start + 0.15) loop.RunFrame();
    EXPECT_TRUE(Board().navthrustup);
    while (Active().GetClock().Time() < start + 0.25) loop.RunFrame();
    EXPECT_FALSE(Board().navthrustup);
}

TEST_F(StandardCommandModTest, AHeldVehicleDriftsRight) {
    // velocity is what the body should have after a tick, given that (5, -7) was set before it.
    struct Case {
        bool fixed;
        Vec2 velocity;
    };
    const Case cases[] = {{true, {1, 0}}, {false, {5, -7}}};
    for (const Case& c : cases) {
        // Loading again gives the second case a new drone and blackboard.
        Load();
        Board().fixvehicle = c.fixed;
        const Vec3 before = Drone().Owner().transform.Position();
        for (int i = 0; i < 10; ++i) {
            // Written before each tick because a held vehicle has it replaced by (1, 0), while a
            // free one keeps it.
            Body().SetVelocity({5, -7});  // whatever the flight model asked for
            Ticks(1);
            EXPECT_NEAR(Body().Velocity().x, c.velocity.x, 1e-4f) << c.fixed;
            EXPECT_NEAR(Body().Velocity().y, c.velocity.y, 1e-4f) << c.fixed;
        }
        const Vec3 after = Drone().Owner().transform.Position();
        // Ten ticks make 0.2 s: the held vehicle moves 0.2 to the right, the free one 1 to the
        // right and 1.4 down.
        EXPECT_NEAR(after.x - before.x, c.velocity.x * 0.2f, 1e-2f) << c.fixed;
        EXPECT_NEAR(after.y - before.y, c.velocity.y * 0.2f, 1e-2f) << c.fixed;
    }
}

TEST_F(StandardCommandModTest, WithoutABlackboardTheDroneOnlyReadsTheRocketsSpeed) {
    // Must come before Load, as Build looks at it only while the scene is being built.
    withBoard = false;
    Load();
    S::rocketxvelocity = 8;
    S::commandmodspritetransform = {40, 50, 0};
    const Vec3 before = Drone().Owner().transform.Position();
    Ticks(5);
    EXPECT_FLOAT_EQ(Drone().velocityx, 8.0f);
    EXPECT_EQ(Drone().Owner().transform.Position(), before) << "not carried without orders";
}

}  // namespace
}  // namespace oy
