/*
 * Follows the rocket from the pad to its loss: the countdown after the launch command, then tick
 * by tick its telemetry, gravity, steering, fuel, thrust, speed cap and drag. The fixture builds a
 * rocket with the parts its script refers to and loads the scene in SetUp. The countdown is tested
 * in whole frames, while most flight rules are tested by placing the rocket with TickAt and
 * running a single physics tick. Inputs and results pass through the blackboard, the static fields
 * and the physics body, and a table test goes through its rows on one rocket, so a row must put
 * back what the previous one changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dashboard/StandardLogControl.hpp"
#include "launch/StandardRocketMovement.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Shape.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using R = StandardRocketMovement;

// Counts a phrase within the whole log text, so other lines in the log do not disturb the result.
int Count(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

class StandardRocketMovementTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        // The scene is built when it is loaded, so a test can change templateDrag and load again
        // to get a rocket with another drag.
        director.Register("Game", [this](Scene& scene) { Build(scene); });
        ASSERT_TRUE(director.LoadNow("Game"));
    }

    void Build(Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<S>();
        scene.CreateObject("Log").Add<StandardLogControl>();
        SceneObject& earth = scene.CreateObject("Earth");
        SceneObject& pad = scene.CreateObject("Landing Pad", &earth);
        // Inactive at first, so that ignition can be seen to switch it on. Its place under the pad
        // and the earth gives the path checked in the ignition test.
        scene.CreateObject("LaunchExhaust", &pad).SetActive(false);

        SceneObject& rocket = scene.CreateObject("RocketTemplate");
        rocket.Add<PhysicsBody>().SetLinearDrag(templateDrag);
        rocket.Add<SolidShape>(ShapeKind::Box, Vec2{1, 6});
        SceneObject& seat = scene.CreateObject("commandmodsprite", &rocket);
        // Three units above the body, so published seat positions cannot be confused with the
        // body's own.
        seat.transform.SetLocalPosition({0, 3, 0});
        SceneObject& picture = scene.CreateObject("rocketsprite", &rocket);
        R& movement = rocket.Add<R>();
        movement.commandmodsprite = seat.Handle();
        movement.rocketsprite = picture.Handle();
        // Pointers to the script's references, so that one loop can create an emitter for each and
        // fill it in.
        Ref<ParticleEffect>* effects[] = {&movement.stage1engines1, &movement.stage1engines2,
                                          &movement.stage1engines3, &movement.stage1embers1,
                                          &movement.stage1embers2,  &movement.stage1embers3,
                                          &movement.stage1smoke1};
        int n = 0;
        for (Ref<ParticleEffect>* effect : effects) {
            // The running number gives each emitter its own name, which a failed check then
            // prints.
            SceneObject& emitter = scene.CreateObject("Effect" + std::to_string(n++), &rocket);
            *effect = &emitter.Add<ParticleEffect>(ParticleSettings{});
        }
        movement.stage1audio = &rocket.Add<AudioSource>("EngineRumble", 1, true);
    }

    Scene& Active() { return *director.Active(); }
    R& Rocket() { return *Active().FindScript<R>(); }
    S& Board() { return *Active().FindScript<S>(); }
    // Goes through the reference the script took at scene start, so it can be used only while the
    // rocket exists.
    PhysicsBody& Body() { return *Rocket().rb2d; }
    std::string Log() { return Active().FindScript<StandardLogControl>()->logstring; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // Puts the rocket somewhere, still, and runs one physics tick.
    void TickAt(Vec2 position, Vec2 velocity = {}) {
        Rocket().Owner().transform.SetPosition({position.x, position.y, 0});
        // Position and velocity are overwritten on each call, but rotation and angular velocity
        // carry over from earlier ticks; a test that depends on them has to set them itself.
        Body().SetVelocity(velocity);
        Active().PhysicsTick();
    }
    // Released and burning, high up where gravity does not pull.
    void Burning() {
        // Setting both flags by hand skips the ten second countdown.
        Rocket().islaunched = true;
        Rocket().mainenginetofull = true;
    }

    float templateDrag = 0;  // the linear drag the rocket's body is built with
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(StandardRocketMovementTest, SceneStartPreparesTheRocketOnThePad) {
    EXPECT_EQ(Rocket().Owner().Name(), "Rocket");
    EXPECT_TRUE(Rocket().rb2d);
    EXPECT_FALSE(Rocket().islaunched);
    EXPECT_FALSE(Rocket().mainenginetofull);
    EXPECT_FLOAT_EQ(Rocket().rocketthrust, 20.0f);
    EXPECT_FLOAT_EQ(Rocket().diff, 360.0f);
    EXPECT_EQ(Rocket().int1, 0);
}

TEST_F(StandardRocketMovementTest, IgnitesFiveAndReleasesTenSecondsAfterTheLaunchCommand) {
    // Frames without the command must not start the countdown; int1 leaves 0 only on the first
    // frame that sees it.
    Frames(3);
    EXPECT_EQ(Rocket().int1, 0);
    Board().earthlaunched = true;
    Frames(1);
    EXPECT_EQ(Rocket().int1, 1);

    // At 30 frames a second, 1 + 146 frames are 4.9 s after the command; the 5 below bring it to
    // about 5.07 s.
    Frames(146);  // just short of 5 s
    EXPECT_EQ(Count(Log(), "Main engine start"), 0);
    EXPECT_FALSE(Rocket().stage1engines1->IsPlaying());
    Frames(5);
    EXPECT_EQ(Count(Log(), "Rocket# Main engine start\n\r"), 1);
    for (const Ref<ParticleEffect>& effect :
         {Rocket().stage1engines1, Rocket().stage1engines2, Rocket().stage1engines3,
          Rocket().stage1embers1, Rocket().stage1embers2, Rocket().stage1embers3,
          Rocket().stage1smoke1}) {
        EXPECT_TRUE(effect->IsPlaying()) << effect->Owner().Name();
    }
    EXPECT_TRUE(Rocket().stage1audio->IsPlaying());
    EXPECT_TRUE(Board().rocketisactive);
    ASSERT_TRUE(Rocket().launchpadexhaust);
    EXPECT_EQ(Rocket().launchpadexhaust->Path(), "Earth/Landing Pad/LaunchExhaust");
    EXPECT_TRUE(Rocket().launchpadexhaust->IsActive());
    EXPECT_FALSE(Rocket().islaunched);

    // 152 + 144 = 296 frames are about 9.87 s, and 5 more make about 10.03 s, just past the
    // release.
    Frames(144);  // just short of 10 s
    EXPECT_FALSE(Rocket().islaunched);
    EXPECT_EQ(Count(Log(), "Vehicle free"), 0);
    Frames(5);
    EXPECT_TRUE(Rocket().islaunched);
    EXPECT_TRUE(Rocket().mainenginetofull);
    EXPECT_EQ(Count(Log(), "LaunchControl# Vehicle free\n\r"), 1);

    Frames(300);  // the command stays set: ignition is not repeated
    EXPECT_EQ(Count(Log(), "Main engine start"), 1);
}

TEST_F(StandardRocketMovementTest, PublishesTelemetryEveryTick) {
    Rocket().Owner().transform.SetEulerAngles({0, 0, 20});
    TickAt({12, 2000}, {3, -4});
    EXPECT_FLOAT_EQ(S::rocketxvelocity, 3.0f);
    EXPECT_FLOAT_EQ(S::rocketyvelocity, -4.0f);
    // The seat sits 3 up along the rocket turned by 20 degrees, as it was before the step: the
    // position published is the seat's, not the body's.
    const float turn = 20.0f * 3.14159265f / 180.0f;
    // 12 - 3 x sin 20 is about 10.974, and the height is 2000 + 3 x cos 20, about 2002.819. Taken
    // after the step, x would be 0.06 greater, well outside the tolerance.
    const float seatX = 12.0f - 3.0f * std::sin(turn);
    const float seatY = 2000.0f + 3.0f * std::cos(turn);
    EXPECT_NEAR(S::rocketx, seatX, 1e-3f);
    EXPECT_NEAR(S::rockety, seatY, 1e-3f);
    EXPECT_NEAR(S::commandmodspritetransform.x, seatX, 1e-3f);
    EXPECT_NEAR(S::commandmodspritetransform.y, seatY, 1e-3f);
    EXPECT_NEAR(S::rocketrotationz, 20.0f, 1e-3f);
    EXPECT_NEAR(S::rocketrotation.z, 20.0f, 1e-3f);
}

// gravity is the scale expected on the body after one tick at height y.
struct GravityCase {
    bool launched;
    float y;
    float gravity;
};

TEST_F(StandardRocketMovementTest, GravityLightensBandByBandOnlyAfterRelease) {
    // A band includes its lower edge: 299 still gives 0.8 and 300 gives 0.7. At height 0, from
    // 1500 up, and before release the scale is 0.
    const GravityCase cases[] = {
        {true, 0, 0},       {true, 1, 0.8f},   {true, 299, 0.8f}, {true, 300, 0.7f},
        {true, 599, 0.7f},  {true, 600, 0.5f}, {true, 899, 0.5f}, {true, 900, 0.3f},
        {true, 1499, 0.3f}, {true, 1500, 0},   {true, 5000, 0},   {false, 1, 0},
        {false, 299, 0},    {false, 300, 0},   {false, 900, 0},   {false, 1500, 0},
    };
    for (const GravityCase& c : cases) {
        Rocket().islaunched = c.launched;
        // No row expects 0.25, so a tick that leaves the scale untouched fails even where 0 is
        // expected.
        Body().SetGravityScale(0.25f);
        TickAt({0, c.y});
        EXPECT_FLOAT_EQ(Body().GravityScale(), c.gravity)
            << "y " << c.y << (c.launched ? " released" : " on the pad");
    }
}

TEST_F(StandardRocketMovementTest, TheSliderTurnsTheRocketOnlyBelow1500) {
    S::rocketrotationfloat = 50;  // one tick turns by 50 x 0.02 = 1 degree, clockwise
    // From 0.5 a turn of 1 degree clockwise passes zero and reads 359.5, not -0.5. From 1500 up
    // the angle stays as it was.
    const struct {
        float y;
        float start;
        float expected;
    } cases[] = {{10, 10, 9}, {1499, 0.5f, 359.5f}, {1500, 10, 10}, {3000, 10, 10}};
    for (const auto& c : cases) {
        Body().SetRotation(c.start);
        // Clears any spin left by the row before, so the change in angle comes from the slider
        // alone.
        Body().SetAngularVelocity(0);
        TickAt({0, c.y});
        EXPECT_NEAR(Body().Rotation(), c.expected, 1e-3f) << "y " << c.y;
    }
}

TEST_F(StandardRocketMovementTest, ThePictureLeansHalfTheTiltToTheRight) {
    // The lean is half the way from the angle to 360: 340 gives (340 - 360) / 2 = -10. It applies
    // above 330 only, so 331 gives -14.5 while 330 and 20 leave the picture alone, as does
    // stage2sep.
    const struct {
        float angle;
        bool peakEjected;
        float expected;
    } cases[] = {{340, false, -10}, {359, false, -0.5f}, {331, false, -14.5f}, {330, false, 7},
                 {320, false, 7},   {20, false, 7},      {340, true, 7}};
    for (const auto& c : cases) {
        Transform& picture = Rocket().rocketsprite->transform;
        // An expected 7 below means the tick did not touch the picture. The x and y angles must
        // survive a lean as well, since only z may change.
        picture.SetLocalEulerAngles({4, 180, 7});
        Board().stage2sep = c.peakEjected;
        Body().SetRotation(c.angle);
        Body().SetAngularVelocity(0);
        TickAt({0, 2000});
        const Vec3 euler = picture.LocalEulerAngles();
        EXPECT_NEAR(euler.z, c.expected, 1e-3f) << "angle " << c.angle;
        EXPECT_FLOAT_EQ(euler.x, 4.0f);
        EXPECT_FLOAT_EQ(euler.y, 180.0f);
    }
}

// Fuel of both stages before and after one tick; thrust tells whether the rocket was pushed,
// engineOn whether mainenginetofull is still set.
struct FuelCase {
    int stage1, stage2;
    bool separated;
    int stage1After, stage2After;
    bool thrust;
    bool engineOn;
};

TEST_F(StandardRocketMovementTest, BurnsStageOneThenStageTwoAndStopsWhenBothAreSpent) {
    // A burning tick takes one unit from the stage in use. The engine goes off when stage 1 is at
    // 100 or less and stage 2 is at 0 or less, judged before the burn: 101 burns to 100 and stays
    // on, and a tick that begins at 100 switches it off.
    const FuelCase cases[] = {
        {500, 300, false, 499, 300, true, true},  // stage 1 attached
        {1, 300, false, 0, 300, true, true},
        {0, 300, false, 0, 300, false, true},    // stage 1 dry, not yet separated: coast
        {500, 300, true, 500, 299, true, true},  // separated: stage 2 burns
        {200, 0, true, 200, 0, false, true},     // stage 1 holds more than its reserve
        {101, 0, false, 100, 0, true, true},
        {100, 0, true, 100, 0, false, false},  // both spent: off for good
        {0, 0, false, 0, 0, false, false},
        {0, -3, true, 0, -3, false, false},
    };
    for (const FuelCase& c : cases) {
        const std::string what = std::to_string(c.stage1) + "/" + std::to_string(c.stage2) +
                                 (c.separated ? " separated" : " attached");
        // Needed in each row, because a row with both stages spent clears the engine flag.
        Burning();
        Board().stage2 = c.separated;
        S::rocketstage1fuel = c.stage1;
        S::rocketstage2fuel = c.stage2;
        Body().SetRotation(0);
        Body().SetAngularVelocity(0);
        TickAt({0, 2000});
        EXPECT_EQ(S::rocketstage1fuel, c.stage1After) << what;
        EXPECT_EQ(S::rocketstage2fuel, c.stage2After) << what;
        // TickAt starts the rocket at rest, and at 2000 gravity is 0, so upward speed after the
        // tick can only come from thrust.
        EXPECT_EQ(Body().Velocity().y > 0.1f, c.thrust) << what;
        EXPECT_EQ(Rocket().mainenginetofull, c.engineOn) << what;
    }
}

TEST_F(StandardRocketMovementTest, OnceOffTheEngineBurnsNoMore) {
    Burning();
    S::rocketstage1fuel = 0;
    S::rocketstage2fuel = 0;
    TickAt({0, 2000});
    ASSERT_FALSE(Rocket().mainenginetofull);
    // New fuel does not relight the engine: the flag stays off, so the 50 units remain and the
    // rocket gains no speed.
    S::rocketstage1fuel = 50;
    TickAt({0, 2000});
    EXPECT_EQ(S::rocketstage1fuel, 50);
    EXPECT_NEAR(Body().Velocity().y, 0.0f, 1e-4f);
}

TEST_F(StandardRocketMovementTest, ThrustPushesAlongTheRocketsOwnAxis) {
    Burning();
    S::rocketstage1fuel = 10;
    // At 90 degrees the rocket's own up direction is the scene's negative x, so the push must show
    // there and not in y.
    Body().SetRotation(90);  // nose to the left
    Body().SetAngularVelocity(0);
    TickAt({0, 2000});
    EXPECT_LT(Body().Velocity().x, -0.1f);
    EXPECT_NEAR(Body().Velocity().y, 0.0f, 1e-3f);
}

TEST_F(StandardRocketMovementTest, TheSpeedCapClampsVerticalFirstThenHorizontal) {
    // Only one axis is clamped in a tick, the vertical one first: (50, 40) becomes (50, 30) and x
    // waits for a later tick. A clamped tick gives no push, which is why (35, 10) keeps its 10,
    // yet it still burns a unit of fuel.
    const struct {
        Vec2 velocity;
        Vec2 expected;
    } cases[] = {
        {{35, 10}, {30, 10}}, {{-35, 10}, {-30, 10}}, {{10, -40}, {10, -30}},
        {{10, 40}, {10, 30}}, {{50, 40}, {50, 30}},   {{-50, -45}, {-50, -30}},
    };
    for (const auto& c : cases) {
        Burning();
        S::rocketstage1fuel = 100;
        Body().SetRotation(0);
        Body().SetAngularVelocity(0);
        TickAt({0, 2000}, c.velocity);
        EXPECT_NEAR(Body().Velocity().x, c.expected.x, 1e-3f)
            << c.velocity.x << ", " << c.velocity.y;
        EXPECT_NEAR(Body().Velocity().y, c.expected.y, 1e-3f)
            << c.velocity.x << ", " << c.velocity.y;
        EXPECT_EQ(S::rocketstage1fuel, 99);
    }
    // At the cap itself the rocket is still pushed.
    S::rocketstage1fuel = 100;
    // The limit itself is not over the cap: with x at exactly 30 nothing is clamped, and thrust
    // lifts y above 29.
    TickAt({0, 2000}, {30, 29});
    EXPECT_GT(Body().Velocity().y, 29.1f);
    EXPECT_NEAR(Body().Velocity().x, 30.0f, 1e-3f);
}

TEST_F(StandardRocketMovementTest, TheRocketIsDestroyedPastX4000) {
    TickAt({3999, 2000});
    ASSERT_NE(Active().FindScript<R>(), nullptr);
    // Taken while the rocket exists, because Rocket() dereferences the search result and cannot be
    // called once it is gone. The handle turns false when its object is destroyed.
    const ObjectHandle rocket = Rocket().Owner().Handle();
    TickAt({4001, 2000});
    EXPECT_FALSE(rocket);
    EXPECT_EQ(Active().FindScript<R>(), nullptr);
}

TEST_F(StandardRocketMovementTest, TheRocketIsDestroyedWhenAResetBegins) {
    // This tick without the flag leaves the rocket alive, so its loss in the next one is due to
    // resetdestroy.
    TickAt({0, 100});
    const ObjectHandle rocket = Rocket().Owner().Handle();
    ASSERT_TRUE(rocket);
    Board().resetdestroy = true;
    Active().PhysicsTick();
    EXPECT_FALSE(rocket);
}

TEST_F(StandardRocketMovementTest, PastX3200AfterTheRendezvousThePayloadIsLost) {
    // Both conditions are needed: 3199 is too near and the last row lacks the rendezvous. 3201
    // also stays below 4000, where the rocket itself would be destroyed and leave nothing for the
    // next row.
    const struct {
        float x;
        bool rendezvous;
        bool payload;
    } cases[] = {{3199, true, true}, {3201, true, false}, {3201, false, true}};
    for (const auto& c : cases) {
        Board().rendezvous = c.rendezvous;
        // Set again for each row, since the second row ends with it cleared.
        Board().payloadbool = true;
        TickAt({c.x, 2000});
        EXPECT_EQ(Board().payloadbool, c.payload) << "x " << c.x;
    }
}

// A rocket in a scene of its own, with none of the parts the game scene gives it.
class StandardRocketMovementBareTest : public test::StateTest {};

TEST_F(StandardRocketMovementBareTest, WithoutABlackboardTheRocketIdles) {
    Scene scene("Bare");
    PhysicsBody* body = nullptr;
    {
        // The inner block ends the build before Start is called on the scene.
        Scene::Build build(scene);
        SceneObject& rocket = scene.CreateObject("RocketTemplate");
        // The scene owns the body; this pointer is good only as long as the scene lives.
        body = &rocket.Add<PhysicsBody>();
        rocket.Add<R>();
    }
    scene.Start();
    // If the slider were obeyed, it would turn the rocket by 5 x 0.02 = 0.1 degree a tick, 0.3
    // after three ticks.
    S::rocketrotationfloat = 5;
    for (int i = 0; i < 3; ++i) scene.PhysicsTick();
    EXPECT_EQ(body->Rotation(), 0.0f) << "not steered";
    EXPECT_EQ(S::rocketxvelocity, 0.0f) << "no telemetry";
}

// The autopilot's formation flight needs a rocket that keeps its speed in space; a player's
// rocket is slowed by the template's drag there.
TEST_F(StandardRocketMovementTest, CoastsWithoutDragInSpaceOnlyWhileTheAutopilotIsOn) {
    // The rocket from SetUp was built with a drag of 0, so the scene has to be loaded again for
    // this value to reach the body.
    templateDrag = 0.02f;
    ASSERT_TRUE(director.LoadNow("Game"));
    Rocket().islaunched = true;
    struct Case {
        float height;
        bool autopilot;
        float drag;
    };
    // Drag is 0 only with the autopilot on and the height at 1500 or more. Rows that switch it off
    // follow rows that had it on, so the template's 0.02 must be restored and not just left
    // unchanged.
    const Case cases[] = {{1600, true, 0},     {1600, false, 0.02f}, {1500, true, 0},
                          {1400, true, 0.02f}, {2500, true, 0},      {2500, false, 0.02f}};
    for (const Case& c : cases) {
        Board().autopilononoff = c.autopilot;
        TickAt({100, c.height}, {20, 20});
        EXPECT_FLOAT_EQ(Body().LinearDrag(), c.drag)
            << "height " << c.height << " autopilot " << c.autopilot;
    }
}

}  // namespace
}  // namespace oy
