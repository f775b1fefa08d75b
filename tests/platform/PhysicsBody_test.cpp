/*
 * Builds a scene with one or two bodies per case, starts it, drives it with PhysicsTick and reads
 * the body and its object's transform. The case tables feed CheckFlight and CheckSpin, which step
 * a small model of their own beside the scene. Thruster and Twister supply steady force and torque
 * from OnPhysics, while later tests move the transform or the body by hand between ticks and look
 * at what the next tick makes of it. Set-up stands in a Scene::Build block that ends before Start
 * is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/PhysicsBody.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Scene.hpp"
#include "platform/Script.hpp"
#include "platform/Shape.hpp"

// How a body moves under gravity scale, drag, mass, forces and torques, how it turns, and how its
// pose and its object's transform follow each other. Expected values come from the integration the
// body promises (semi-implicit Euler, drag as v / (1 + h * drag) per tick), worked out here tick by
// tick in double precision.

namespace oy {
namespace {

// The length of one physics tick in seconds. The models below must step by the same amount as the
// scene, or they drift apart from it.
constexpr double kH = Clock::kPhysicsDelta;
constexpr double kGravityY = PhysicsWorld::kDefaultGravity.y;

struct Vec2d {
    double x = 0, y = 0;
};

// Relative closeness with a small absolute floor for components that should be (near) zero.
void ExpectClose(double actual, double expected, const std::string& what) {
    // An expected 50 may be off by 0.005. Below 0.1 the relative part is smaller than 1e-5 and the
    // floor takes over, so an expected zero doesn't demand an exact zero.
    const double tolerance = std::max(1e-4 * std::fabs(expected), 1e-5);
    EXPECT_NEAR(actual, expected, tolerance) << what;
}

// Adds a steady force along the body's own axes every physics tick.
class Thruster : public Script {
  public:
    explicit Thruster(Vec2 ownForce) : ownForce_(ownForce) {}
    // Needs a PhysicsBody on the same object. The force is added anew in each tick, and the model
    // in CheckFlight counts it from the first tick on, so it has to reach the body before that
    // tick's step.
    void OnPhysics() override { Object().Get<PhysicsBody>()->AddForceAlongOwnAxes(ownForce_); }

  private:
    Vec2 ownForce_;
};

// Adds a steady torque every physics tick.
class Twister : public Script {
  public:
    explicit Twister(float torque) : torque_(torque) {}
    // Like the force above, this must be in place before the step of the same tick, as CheckSpin
    // counts it from the first one.
    void OnPhysics() override { Object().Get<PhysicsBody>()->AddTorque(torque_); }

  private:
    float torque_;
};

// A free body: a dynamic 2 x 2 box (so Box2D's own density would make it weigh 4), standing at
// the origin.
SceneObject& MakeBox(Scene& scene, std::string_view name = "Drone", Vec2 size = {2, 2}) {
    SceneObject& object = scene.CreateObject(name);
    object.Add<PhysicsBody>();
    object.Add<SolidShape>(ShapeKind::Box, size);
    return object;
}

// ---------------------------------------------------------------------------------------------
// Linear motion: gravity scale, linear drag, mass and a force along the body's own axes.

struct FlightCase {
    const char* name;
    float gravityScale;
    float linearDrag;
    float mass;
    Vec2 ownForce;  // along the body's own axes, added every tick
    float angle;    // the body's turn, degrees
    Vec2 startVelocity;
};

// Most cases change one or two factors, so a failure points at its cause. For the body turned 90
// degrees with force {0, 6} and mass 2, the world force is {-6, 0} and the acceleration {-3, 0}.
// The mass of 7 must fall just as a mass of 1 does.
const FlightCase kFlightCases[] = {
    {"FallsUnderFullGravity", 1, 0, 1, {0, 0}, 0, {0, 0}},
    {"HalfGravityScaleHalvesTheFall", 0.5f, 0, 1, {0, 0}, 0, {0, 0}},
    {"NegativeGravityScalePushesUp", -0.05f, 0, 1, {0, 0}, 0, {0, 0}},
    {"NoGravityScaleKeepsTheVelocity", 0, 0, 1, {0, 0}, 0, {3, -1}},
    {"MassDoesNotChangeTheFall", 1, 0, 7, {0, 0}, 0, {0, 0}},
    {"LinearDragSlowsTheFall", 1, 2, 1, {0, 0}, 0, {0, 0}},
    {"LinearDragSlowsACoastingBody", 0, 5, 1, {0, 0}, 0, {4, 3}},
    {"ForceIsDividedByTheSetMass", 0, 0, 0.5f, {0, 3}, 0, {0, 0}},
    {"HeavyBodyGainsLessFromTheSameForce", 0, 0, 8, {0, 3}, 0, {0, 0}},
    {"OwnUpOfABodyTurned90IsWorldLeft", 0, 0, 2, {0, 6}, 90, {0, 0}},
    {"OwnRightOfABodyTurned90IsWorldUp", 0, 0, 2, {6, 0}, 90, {0, 0}},
    {"OwnAxesOfABodyTurnedMinus45", 0, 0, 1, {1, 2}, -45, {0, 0}},
    {"ThrustAgainstGravityAndDrag", 0.2f, 1, 0.5f, {1, 2}, 30, {0, 1}},
};

// One case on a scene of its own.
void CheckFlight(const FlightCase& c) {
    Scene scene("Test");
    // Declared outside the block because the checks after Start still need it.
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        SceneObject& drone = MakeBox(scene);
        // The model's position p starts from the same {1, 2}.
        drone.transform.SetPosition({1, 2, 0});
        drone.transform.SetAngle(c.angle);
        body = drone.Get<PhysicsBody>();
        body->SetGravityScale(c.gravityScale);
        body->SetLinearDrag(c.linearDrag);
        body->SetMass(c.mass);
        body->SetVelocity(c.startVelocity);
        drone.Add<Thruster>(c.ownForce);
    }
    scene.Start();

    // The own-axis force turned into the world: own +y of a body turned 90 degrees is world -x.
    const double a = c.angle * 3.14159265358979323846 / 180.0;
    const Vec2d worldForce{c.ownForce.x * std::cos(a) - c.ownForce.y * std::sin(a),
                           c.ownForce.x * std::sin(a) + c.ownForce.y * std::cos(a)};
    // Gravity is already an acceleration and is not divided by the mass; the force is. That is why
    // mass matters in the thrust cases and not in the falls.
    const Vec2d acceleration{worldForce.x / c.mass,
                             c.gravityScale * kGravityY + worldForce.y / c.mass};
    Vec2d v{c.startVelocity.x, c.startVelocity.y};
    Vec2d p{1, 2};
    for (int tick = 1; tick <= 40; ++tick) {
        scene.PhysicsTick();
        // The order matters: the acceleration is added first, the drag then divides the sum, and
        // the position moves by the new velocity. A body coasting at 4 with drag 5 has 4 / (1 +
        // 5h) after the first tick, and that is also the speed it moves with in that tick.
        v.x = (v.x + kH * acceleration.x) / (1 + kH * c.linearDrag);
        v.y = (v.y + kH * acceleration.y) / (1 + kH * c.linearDrag);
        p.x += kH * v.x;
        p.y += kH * v.y;
        // The model steps on each tick but is compared on every tenth, so an error has time to
        // build up and a failure names the tick.
        if (tick % 10 != 0) continue;
        const std::string when = "after " + std::to_string(tick) + " ticks";
        ExpectClose(body->Velocity().x, v.x, "velocity x " + when);
        ExpectClose(body->Velocity().y, v.y, "velocity y " + when);
        ExpectClose(body->Position().x, p.x, "position x " + when);
        ExpectClose(body->Position().y, p.y, "position y " + when);
    }
    // A force through the centre turns nothing.
    EXPECT_NEAR(body->Rotation(), NormalizeDegrees(c.angle), 1e-3);
}

TEST(PhysicsBodyFlight, VelocityAndPositionFollowTheIntegration) {
    for (const FlightCase& c : kFlightCases) {
        // The checks fail inside CheckFlight, whose lines are the same for all cases, so the name
        // has to come from here.
        SCOPED_TRACE(c.name);
        CheckFlight(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Turning: angular drag, torque against the inertia of the shapes scaled to the set mass.

struct SpinCase {
    const char* name;
    float angularDrag;
    float startDegreesPerSecond;
    float torque;  // added every tick
    float mass;
    Vec2 boxSize;
};

// A 2 x 1 box of mass 4 has the inertia 4 * (4 + 1) / 12 = 1.667, so torque 2 gives 1.2 radians
// per second squared. With mass 1 it is 0.417 and 4.8, four times as fast: setting the mass has to
// scale the inertia along with it.
const SpinCase kSpinCases[] = {
    {"AngularDragSlowsASpin", 0.5f, 90, 0, 1, {2, 2}},
    {"HeavyAngularDragAlmostStopsASpin", 100, 90, 0, 1, {2, 2}},
    {"TorqueTurnsAgainstTheInertiaOfTheSetMass", 0, 0, 2, 4, {2, 1}},
    {"LighterBodyTurnsFasterUnderTheSameTorque", 0, 0, 2, 1, {2, 1}},
    {"TorqueAgainstAngularDrag", 3, -40, 0.5f, 2, {1, 3}},
};

// One case on a scene of its own.
void CheckSpin(const SpinCase& c) {
    Scene scene("Test");
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        SceneObject& drone = MakeBox(scene, "Drone", c.boxSize);
        body = drone.Get<PhysicsBody>();
        // Without gravity the body stays in place and turning is all that happens.
        body->SetGravityScale(0);
        body->SetAngularDrag(c.angularDrag);
        body->SetMass(c.mass);
        body->SetAngularVelocity(c.startDegreesPerSecond);
        drone.Add<Twister>(c.torque);
    }
    scene.Start();

    // A solid box's moment of inertia about its centre: m (w^2 + h^2) / 12.
    const double inertia = c.mass * (c.boxSize.x * c.boxSize.x + c.boxSize.y * c.boxSize.y) / 12.0;
    // The body takes and returns degrees while the model runs in radians, as torque over inertia
    // gives radians. A start of 90 degrees per second becomes about 1.571.
    const double toDegrees = 180.0 / 3.14159265358979323846;
    double w = c.startDegreesPerSecond / toDegrees;  // radians per second
    double angle = 0;
    for (int tick = 1; tick <= 30; ++tick) {
        scene.PhysicsTick();
        // The same scheme as for linear motion: torque first, then drag, then the angle by the new
        // speed.
        w = (w + kH * c.torque / inertia) / (1 + kH * c.angularDrag);
        angle += kH * w;
        if (tick % 10 != 0) continue;
        const std::string when = "after " + std::to_string(tick) + " ticks";
        ExpectClose(body->AngularVelocity(), w * toDegrees, "degrees per second " + when);
        // The model's angle runs on without wrapping and may be negative after a backward spin. It
        // is brought into the body's range first, so -5 is compared as 355.
        ExpectClose(body->Rotation(), NormalizeDegrees(static_cast<float>(angle * toDegrees)),
                    "angle " + when);
    }
}

TEST(PhysicsBodySpin, AngularVelocityAndAngleFollowTheIntegration) {
    for (const SpinCase& c : kSpinCases) {
        SCOPED_TRACE(c.name);
        CheckSpin(c);
    }
}

TEST(PhysicsBody, ABodyWithOnlyTriggersStillHasItsMassAndTurns) {
    // Triggers weigh nothing to Box2D: the body must still weigh what was set, and turn.
    Scene scene("Test");
    PhysicsBody* pushed = nullptr;
    PhysicsBody* twisted = nullptr;
    {
        Scene::Build build(scene);
        // Two bodies, so that the push and the twist are judged apart from each other.
        for (const bool push : {true, false}) {
            SceneObject& probe = scene.CreateObject(push ? "Pushed" : "Twisted");
            PhysicsBody& body = probe.Add<PhysicsBody>();
            probe.Add<TriggerShape>(ShapeKind::Circle, Vec2{0.5f, 0});
            body.SetMass(2);
            // The linear drag is left as it is: the push and the fall expected below have no drag
            // in them, so they rely on its default being zero.
            body.SetAngularDrag(0);
            if (push) {
                probe.Add<Thruster>(Vec2{4, 0});
                pushed = &body;
            } else {
                probe.Add<Twister>(1.0f);
                twisted = &body;
            }
        }
    }
    scene.Start();
    for (int tick = 0; tick < 10; ++tick) scene.PhysicsTick();
    // Force 4 on mass 2 gives an acceleration of 2, held for ten ticks.
    ExpectClose(pushed->Velocity().x, 10 * kH * 4 / 2, "pushed");
    ExpectClose(pushed->Velocity().y, 10 * kH * kGravityY, "fall");
    // Just a lower bound, as the test doesn't settle which inertia a body without solid shapes
    // gets.
    EXPECT_GT(twisted->AngularVelocity(), 1) << "a torque turns a body without solid shapes";
}

// ---------------------------------------------------------------------------------------------
// Turning to an absolute angle.

TEST(PhysicsBody, SetRotationTurnsToAnAbsoluteAngleReadInZeroTo360) {
    struct Case {
        float set;
        float reads;
    };
    // Whole turns are added or taken away: 450 - 360 = 90, and -450 + 720 = 270. A full turn reads
    // as 0, so 360 itself is outside the range.
    const Case cases[] = {{-90, 270},     {450, 90},          {0, 0},         {360, 0}, {-450, 270},
                          {720.5f, 0.5f}, {179.75f, 179.75f}, {-0.5f, 359.5f}};
    for (const Case& c : cases) {
        Scene scene("Test");
        PhysicsBody* body;
        SceneObject* drone;
        {
            Scene::Build build(scene);
            drone = &MakeBox(scene);
            drone->transform.SetAngle(33);  // a turn to an absolute angle ignores this
            body = drone->Get<PhysicsBody>();
            body->SetGravityScale(0);
        }
        scene.Start();
        // One tick first, so that SetRotation acts on a body already being simulated and not on
        // its set-up.
        scene.PhysicsTick();
        body->SetRotation(c.set);
        // The body shows the new angle at once. The transform is checked after the next tick, and
        // with no spin that tick must leave the angle as it is.
        EXPECT_NEAR(body->Rotation(), c.reads, 1e-3) << "set " << c.set;
        scene.PhysicsTick();
        EXPECT_NEAR(body->Rotation(), c.reads, 1e-3) << "set " << c.set;
        EXPECT_NEAR(drone->transform.Angle(), c.reads, 1e-3) << "set " << c.set;
    }
}

TEST(PhysicsBody, SetRotationKeepsTheBodyFlying) {
    Scene scene("Test");
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        body = MakeBox(scene).Get<PhysicsBody>();
        body->SetGravityScale(0);
        // With drag the spin of 30 would shrink over the ticks and the exact checks below would
        // fail.
        body->SetAngularDrag(0);
        body->SetVelocity({2, 1});
        body->SetAngularVelocity(30);
    }
    scene.Start();
    for (int tick = 0; tick < 5; ++tick) scene.PhysicsTick();
    const Vec2 before = body->Position();
    body->SetRotation(200);
    // The turn must happen in place, before another tick has had a chance to move the body.
    EXPECT_NEAR(body->Position().x, before.x, 1e-5);
    EXPECT_NEAR(body->Position().y, before.y, 1e-5);
    scene.PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 2, 1e-5);
    EXPECT_NEAR(body->Velocity().y, 1, 1e-5);
    EXPECT_NEAR(body->AngularVelocity(), 30, 1e-3);
    // One tick of the old spin on top of the new angle, which shows that the turn neither stopped
    // the spin nor was undone by the step.
    EXPECT_NEAR(body->Rotation(), 200 + 30 * kH, 1e-3);
}

// ---------------------------------------------------------------------------------------------
// The body's pose and the object's transform.

TEST(PhysicsBody, TransformShowsTheBodyPoseAfterATick) {
    Scene scene("Test");
    PhysicsBody* body;
    SceneObject* drone;
    {
        Scene::Build build(scene);
        drone = &MakeBox(scene);
        // The depth of 5 has no counterpart in the flat body, so writing the pose back must carry
        // it over.
        drone->transform.SetPosition({1, 2, 5});
        body = drone->Get<PhysicsBody>();
        body->SetAngularDrag(0);
        body->SetVelocity({3, 4});
        body->SetAngularVelocity(-45);
    }
    scene.Start();
    // The model follows just y, where gravity acts. Sideways the speed stays at 3, so x is worked
    // out in one go after the loop.
    double vy = 4, y = 2;
    for (int tick = 1; tick <= 12; ++tick) {
        scene.PhysicsTick();
        vy += kH * kGravityY;
        y += kH * vy;
        const Vec3 shown = drone->transform.Position();
        EXPECT_FLOAT_EQ(shown.x, body->Position().x);
        EXPECT_FLOAT_EQ(shown.y, body->Position().y);
        EXPECT_NEAR(drone->transform.Angle(), body->Rotation(), 1e-4);
        EXPECT_EQ(shown.z, 5) << "the body leaves the depth alone";
    }
    ExpectClose(drone->transform.Position().x, 1 + 12 * kH * 3, "x");
    ExpectClose(drone->transform.Position().y, y, "y");
    // A spin of -45 turns below zero, which reads as 360 less the amount turned. This holds while
    // the body has made less than one full turn.
    ExpectClose(drone->transform.Angle(), 360 - 12 * kH * 45, "angle");
}

TEST(PhysicsBody, MovingTheTransformByHandTeleportsTheBodyAndKeepsItsVelocity) {
    // The transform moved may be the body's own object or an ancestor's.
    for (const bool moveParent : {false, true}) {
        SCOPED_TRACE(moveParent ? "parent moved" : "object moved");
        Scene scene("Test");
        SceneObject* carrier;
        SceneObject* drone;
        PhysicsBody* body;
        {
            Scene::Build build(scene);
            carrier = &scene.CreateObject("Carrier");
            drone = &MakeBox(scene);
            drone->transform.SetParent(carrier);
            // Local to the carrier, so moving the carrier takes the drone along in world space.
            drone->transform.SetLocalPosition({1, 0, 0});
            body = drone->Get<PhysicsBody>();
            body->SetAngularDrag(0);
            body->SetVelocity({2, 0});
            body->SetAngularVelocity(10);
        }
        scene.Start();
        // The body falls and turns for a while first, so it has left its starting pose and a
        // teleport that went back to it would be noticed.
        for (int tick = 0; tick < 10; ++tick) scene.PhysicsTick();
        const Vec2 v = body->Velocity();
        const float turned = body->Rotation();

        Vec2 placed;
        float placedAngle;
        if (moveParent) {
            // Taken now and not from the local position set above, because the drone has moved
            // away from the carrier since. The carrier is not turned, so the same offset still
            // holds at its new place.
            const Vec3 offset = drone->transform.Position() - carrier->transform.Position();
            carrier->transform.SetPosition({-40, 50, 0});
            placed = Vec2{-40, 50} + offset.XY();
            // Moving the carrier without turning it leaves the drone's angle alone.
            placedAngle = turned;
        } else {
            drone->transform.SetPosition({-40, 50, 0});
            drone->transform.SetAngle(120);
            placed = {-40, 50};
            placedAngle = 120;
        }
        scene.PhysicsTick();
        // The next tick adds gravity to the velocity from before the move. A teleport that cleared
        // the velocity, or counted the jump as motion, would miss this value.
        const double vy = v.y + kH * kGravityY;
        ExpectClose(body->Velocity().x, v.x, "velocity x");
        ExpectClose(body->Velocity().y, vy, "velocity y");
        // The move comes first and the step after it: the body starts from the new place and
        // travels one tick at its kept speed.
        ExpectClose(body->Position().x, placed.x + kH * v.x, "x");
        ExpectClose(body->Position().y, placed.y + kH * vy, "y");
        ExpectClose(body->Rotation(), placedAngle + kH * 10, "angle");
        ExpectClose(drone->transform.Position().y, placed.y + kH * vy, "transform y");
    }
}

TEST(PhysicsBody, TurningOrPlacingTheBodyKeepsAHandMoveOfTheSameTick) {
    // A script moves the transform and then turns the body (or the other way round) before the
    // step: both take effect.
    for (const bool turnBody : {true, false}) {
        SCOPED_TRACE(turnBody ? "hand move, then SetRotation" : "hand turn, then SetPosition");
        Scene scene("Test");
        SceneObject* drone;
        PhysicsBody* body;
        {
            Scene::Build build(scene);
            drone = &MakeBox(scene);
            body = drone->Get<PhysicsBody>();
            // Without gravity or a start velocity the body rests, so its final pose comes from the
            // two changes alone.
            body->SetGravityScale(0);
        }
        scene.Start();
        scene.PhysicsTick();
        if (turnBody) {
            drone->transform.SetPosition({7, 8, 0});
            // The body has not yet been stepped since the hand move. Turning it must not put its
            // old position back over {7, 8}.
            body->SetRotation(90);
        } else {
            drone->transform.SetAngle(90);
            // The same the other way round: placing the body must keep the turn to 90 made through
            // the transform.
            body->SetPosition({7, 8});
        }
        scene.PhysicsTick();
        EXPECT_NEAR(body->Position().x, 7, 1e-4);
        EXPECT_NEAR(body->Position().y, 8, 1e-4);
        EXPECT_NEAR(body->Rotation(), 90, 1e-3);
        EXPECT_NEAR(drone->transform.Position().x, 7, 1e-4);
        EXPECT_NEAR(drone->transform.Angle(), 90, 1e-3);
    }
}

TEST(PhysicsBody, ABodyOnAnInactiveObjectStandsStill) {
    Scene scene("Test");
    SceneObject* drone;
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        drone = &MakeBox(scene);
        body = drone->Get<PhysicsBody>();
    }
    scene.Start();
    // Lets the body start to fall, so that standing still later comes from the object being
    // inactive and not from a body that had not moved yet.
    scene.PhysicsTick();
    drone->SetActive(false);
    const Vec3 where = drone->transform.Position();
    for (int tick = 0; tick < 10; ++tick) scene.PhysicsTick();
    // Compared exactly, as not even a small drift is allowed over the ten ticks.
    EXPECT_EQ(drone->transform.Position(), where);
    drone->SetActive(true);
    scene.PhysicsTick();
    // A single tick after waking is enough to move it, so the body takes part in the simulation
    // again from the next step.
    EXPECT_LT(drone->transform.Position().y, where.y);
    EXPECT_FLOAT_EQ(body->Position().y, drone->transform.Position().y);
}

}  // namespace
}  // namespace oy
