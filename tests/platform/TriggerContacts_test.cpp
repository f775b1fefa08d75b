#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/PhysicsBody.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Scene.hpp"
#include "platform/Script.hpp"
#include "platform/Shape.hpp"

// Which scripts hear trigger contacts begin and end: bodies falling through still triggers, shapes
// carried by a body on a child object, the pairs Box2D alone would never report (no dynamic body
// involved), shapes switched off or destroyed, and the pairs that must stay silent.

namespace oy {
namespace {

using Events = std::vector<std::string>;

// What one object's scripts heard, and where the other object stood at each event.
struct Heard {
    Events events;
    std::vector<Vec3> at;
};

class ContactRecorder : public Script {
  public:
    explicit ContactRecorder(Heard& heard) : heard_(heard) {}
    void OnTriggerContact(SceneObject& other) override { Hear("begin:", other); }
    void OnTriggerLeave(SceneObject& other) override { Hear("end:", other); }

  private:
    void Hear(const char* what, SceneObject& other) {
        heard_.events.push_back(what + other.Name());
        heard_.at.push_back(other.transform.Position());
    }
    Heard& heard_;
};

// Runs an action once, in the scripts' physics step of the next tick.
class PhysicsStepAction : public Script {
  public:
    void Arm(std::function<void()> action) { action_ = std::move(action); }
    void OnPhysics() override {
        if (!action_) return;
        auto action = std::move(action_);
        action_ = nullptr;
        action();
    }

  private:
    std::function<void()> action_;
};

enum class Carrier { None, Dynamic, Kinematic, Static };
enum class Kind { Trigger, Solid };

// An object with a box shape (and a body when asked; dynamic bodies float unless told to fall).
SceneObject& MakeObject(Scene& scene, std::string_view name, Vec3 position, Carrier carrier,
                        Kind kind, Vec2 size, Heard* heard, SceneObject* parent = nullptr) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.transform.SetPosition(position);
    if (carrier == Carrier::Dynamic) object.Add<PhysicsBody>(BodyType::Dynamic).SetGravityScale(0);
    if (carrier == Carrier::Kinematic) object.Add<PhysicsBody>(BodyType::Kinematic);
    if (carrier == Carrier::Static) object.Add<PhysicsBody>(BodyType::Static);
    if (kind == Kind::Trigger) {
        object.Add<TriggerShape>(ShapeKind::Box, size);
    } else {
        object.Add<SolidShape>(ShapeKind::Box, size);
    }
    if (heard) object.Add<ContactRecorder>(*heard);
    return object;
}

void Ticks(Scene& scene, int count) {
    for (int i = 0; i < count; ++i) scene.PhysicsTick();
}

// ---------------------------------------------------------------------------------------------
// A dynamic body falling through a still trigger.

struct FallCase {
    const char* name;
    Kind droneShape;
    Carrier zoneCarrier;
};

const FallCase kFallCases[] = {
    {"SolidDroneThroughBodilessTrigger", Kind::Solid, Carrier::None},
    {"TriggerDroneThroughBodilessTrigger", Kind::Trigger, Carrier::None},
    {"SolidDroneThroughStaticBodyTrigger", Kind::Solid, Carrier::Static},
    {"TriggerDroneThroughStaticBodyTrigger", Kind::Trigger, Carrier::Static},
};

// One case on a scene of its own; a failed ASSERT ends this case only.
void CheckFall(const FallCase& c) {
    Scene scene("Test");
    Heard drone, zone;
    SceneObject* droneObject;
    {
        Scene::Build build(scene);
        droneObject =
            &MakeObject(scene, "Drone", {0, 4, 0}, Carrier::Dynamic, c.droneShape, {1, 1}, &drone);
        droneObject->Get<PhysicsBody>()->SetGravityScale(1);
        MakeObject(scene, "Zone", {0, 0, 0}, c.zoneCarrier, Kind::Trigger, {2, 1}, &zone);
    }
    scene.Start();
    Ticks(scene, 120);

    ASSERT_EQ(drone.events, (Events{"begin:Zone", "end:Zone"}));
    ASSERT_EQ(zone.events, (Events{"begin:Drone", "end:Drone"}));
    // The drone was told where the zone stands; the zone heard of the drone at the zone's top
    // edge (centres 1 apart) and at its bottom edge, give or take the last two ticks' fall.
    EXPECT_EQ(drone.at[0], (Vec3{0, 0, 0}));
    EXPECT_NEAR(zone.at[0].y, 1, 0.45);
    EXPECT_NEAR(zone.at[1].y, -1, 0.45);
    EXPECT_LT(droneObject->transform.Position().y, -20);
}

TEST(TriggerFall, BothHearBeginOnceWhileOverlappingAndEndOnceWhenPassed) {
    for (const FallCase& c : kFallCases) {
        SCOPED_TRACE(c.name);
        CheckFall(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Shapes on child objects belong to the nearest ancestor's body.

TEST(TriggerContacts, AChildsTriggerMovesWithTheBodyAndOnlyTheChildHearsIt) {
    Scene scene("Test");
    Heard drone, box, dock;
    SceneObject* droneObject;
    SceneObject* boxObject;
    {
        Scene::Build build(scene);
        droneObject =
            &MakeObject(scene, "Drone", {0, 4, 0}, Carrier::Dynamic, Kind::Solid, {1, 1}, &drone);
        droneObject->Get<PhysicsBody>()->SetGravityScale(1);
        boxObject = &scene.CreateObject("DockingBox", droneObject);
        boxObject->transform.SetLocalPosition({2, 0, 0});
        boxObject->Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.5f});
        boxObject->Add<ContactRecorder>(box);
        // Beside the drone's own box, under the docking box only.
        MakeObject(scene, "Dock", {2, 0, 0}, Carrier::None, Kind::Trigger, {1, 1}, &dock);
    }
    scene.Start();
    for (int tick = 0; tick < 120; ++tick) {
        scene.PhysicsTick();
        const Vec3 expected = droneObject->transform.Position() + Vec3{2, 0, 0};
        ASSERT_NEAR(boxObject->transform.Position().x, expected.x, 1e-4);
        ASSERT_NEAR(boxObject->transform.Position().y, expected.y, 1e-4);
    }
    EXPECT_EQ(boxObject->Get<TriggerShape>()->Body(), droneObject->Get<PhysicsBody>());
    EXPECT_EQ(box.events, (Events{"begin:Dock", "end:Dock"}));
    EXPECT_EQ(dock.events, (Events{"begin:DockingBox", "end:DockingBox"}));
    EXPECT_TRUE(drone.events.empty());
    ASSERT_EQ(dock.at.size(), 2u);
    EXPECT_NEAR(dock.at[0].y, 0.75, 0.45);  // half sizes 0.25 + 0.5 above the dock
    EXPECT_NEAR(dock.at[1].y, -0.75, 0.45);
}

TEST(TriggerContacts, AChildsTriggerTurnsWithTheBody) {
    Scene scene("Test");
    Heard box;
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        SceneObject& drone =
            MakeObject(scene, "Drone", {0, 0, 0}, Carrier::Dynamic, Kind::Solid, {1, 1}, nullptr);
        body = drone.Get<PhysicsBody>();
        SceneObject& child = scene.CreateObject("DockingBox", &drone);
        child.transform.SetLocalPosition({2, 0, 0});
        child.Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.5f});
        child.Add<ContactRecorder>(box);
        MakeObject(scene, "Right", {2, 0, 0}, Carrier::None, Kind::Trigger, {0.5f, 0.5f}, nullptr);
        MakeObject(scene, "Above", {0, 2, 0}, Carrier::None, Kind::Trigger, {0.5f, 0.5f}, nullptr);
    }
    scene.Start();
    scene.PhysicsTick();
    EXPECT_EQ(box.events, (Events{"begin:Right"}));
    body->SetRotation(45);  // between the two
    scene.PhysicsTick();
    EXPECT_EQ(box.events, (Events{"begin:Right", "end:Right"}));
    body->SetRotation(90);  // own +x now points up
    Ticks(scene, 3);
    EXPECT_EQ(box.events, (Events{"begin:Right", "end:Right", "begin:Above"}));
}

TEST(TriggerContacts, AShapeMovedUnderABodyJoinsItAndMovedOutStandsAlone) {
    Scene scene("Test");
    SceneObject* drone;
    SceneObject* cargo;
    SceneObject* mast;
    PhysicsBody* body;
    {
        Scene::Build build(scene);
        drone =
            &MakeObject(scene, "Drone", {0, 0, 0}, Carrier::Dynamic, Kind::Solid, {1, 1}, nullptr);
        body = drone->Get<PhysicsBody>();
        body->SetMass(3);
        mast = &scene.CreateObject("Mast", drone);
        mast->transform.SetLocalPosition({0, 1, 0});
        mast->Add<SolidShape>(ShapeKind::Box, Vec2{0.2f, 1});
        cargo =
            &MakeObject(scene, "Cargo", {10, 0, 0}, Carrier::None, Kind::Solid, {1, 1}, nullptr);
    }
    scene.Start();
    scene.PhysicsTick();
    ASSERT_EQ(mast->Get<Shape>()->Body(), body);
    ASSERT_EQ(cargo->Get<Shape>()->Body(), nullptr);

    // Captured: placed right on the drone's own box. Part of the drone's body it cannot push it.
    cargo->transform.SetParent(drone, false);
    cargo->transform.SetLocalPosition({0.3f, 0, 0});
    // Set free: the mast stays behind and no longer adds to the drone.
    mast->transform.SetParent(nullptr);
    Ticks(scene, 20);
    EXPECT_EQ(cargo->Get<Shape>()->Body(), body);
    EXPECT_EQ(mast->Get<Shape>()->Body(), nullptr);
    EXPECT_NEAR(body->Velocity().x, 0, 1e-5);
    EXPECT_NEAR(body->Velocity().y, 0, 1e-5);
    EXPECT_NEAR(body->AngularVelocity(), 0, 1e-3);

    // Still weighs what was set: a force of 6 gives 2 units / s^2.
    body->AddForce({6, 0});
    scene.PhysicsTick();
    EXPECT_NEAR(body->Velocity().x, 2 * Clock::kPhysicsDelta, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Pairs without a dynamic body, which the world tests itself.

enum class Mover {
    StillTrigger,       // no body, moved by hand
    StillSolid,         // no body, moved by hand
    CarriedTrigger,     // on a child of a bodiless object; the parent is moved by hand
    KinematicTrigger,   // kinematic body with a velocity
    KinematicSolid,     // kinematic body with a velocity
    KinematicTeleport,  // kinematic body's trigger, its transform moved by hand
    StaticBodyTrigger,  // static body's trigger, its transform moved by hand
};

struct PassCase {
    const char* name;
    Mover mover;
    Carrier zoneCarrier;  // None, Kinematic or Static
    Kind zoneShape;
};

const PassCase kPassCases[] = {
    {"TwoBodilessTriggersOneMovedByHand", Mover::StillTrigger, Carrier::None, Kind::Trigger},
    {"BodilessTriggerMovedOverABodilessSolid", Mover::StillTrigger, Carrier::None, Kind::Solid},
    {"BodilessSolidMovedThroughABodilessTrigger", Mover::StillSolid, Carrier::None, Kind::Trigger},
    {"TriggerMovedByItsBodilessParent", Mover::CarriedTrigger, Carrier::None, Kind::Trigger},
    {"KinematicTriggerThroughABodilessTrigger", Mover::KinematicTrigger, Carrier::None,
     Kind::Trigger},
    {"KinematicSolidThroughABodilessTrigger", Mover::KinematicSolid, Carrier::None, Kind::Trigger},
    {"KinematicTriggerThroughAStaticBodyTrigger", Mover::KinematicTrigger, Carrier::Static,
     Kind::Trigger},
    {"TwoKinematicTriggers", Mover::KinematicTrigger, Carrier::Kinematic, Kind::Trigger},
    {"KinematicTriggerThroughAKinematicSolid", Mover::KinematicTrigger, Carrier::Kinematic,
     Kind::Solid},
    {"KinematicSolidThroughAKinematicTrigger", Mover::KinematicSolid, Carrier::Kinematic,
     Kind::Trigger},
    {"KinematicTriggerMovedByHand", Mover::KinematicTeleport, Carrier::None, Kind::Trigger},
    {"StaticBodyTriggerMovedByHand", Mover::StaticBodyTrigger, Carrier::None, Kind::Trigger},
};

// One case on a scene of its own; a failed ASSERT ends this case only.
void CheckPass(const PassCase& c) {
    Scene scene("Test");
    Heard mover, zone;
    SceneObject* handle = nullptr;  // what a hand moves
    {
        Scene::Build build(scene);
        const Vec3 start{-3, 0, 0};
        switch (c.mover) {
            case Mover::StillTrigger:
            case Mover::StillSolid:
                handle = &MakeObject(scene, "Mover", start, Carrier::None,
                                     c.mover == Mover::StillSolid ? Kind::Solid : Kind::Trigger,
                                     {1, 1}, &mover);
                break;
            case Mover::CarriedTrigger:
                handle = &scene.CreateObject("Carrier");
                handle->transform.SetPosition(start - Vec3{0, 5, 0});
                MakeObject(scene, "Mover", start, Carrier::None, Kind::Trigger, {1, 1}, &mover,
                           handle);
                break;
            case Mover::KinematicTrigger:
            case Mover::KinematicSolid:
                MakeObject(scene, "Mover", start, Carrier::Kinematic,
                           c.mover == Mover::KinematicSolid ? Kind::Solid : Kind::Trigger, {1, 1},
                           &mover)
                    .Get<PhysicsBody>()
                    ->SetVelocity({5, 0});  // 0.1 per tick
                break;
            case Mover::KinematicTeleport:
                handle = &MakeObject(scene, "Mover", start, Carrier::Kinematic, Kind::Trigger,
                                     {1, 1}, &mover);
                break;
            case Mover::StaticBodyTrigger:
                handle = &MakeObject(scene, "Mover", start, Carrier::Static, Kind::Trigger, {1, 1},
                                     &mover);
                break;
        }
        MakeObject(scene, "Zone", {0, 0, 0}, c.zoneCarrier, c.zoneShape, {1, 1}, &zone);
    }
    scene.Start();
    const Vec3 handleStart = handle ? handle->transform.Position() : Vec3{};
    for (int tick = 1; tick <= 60; ++tick) {
        if (handle)
            handle->transform.SetPosition(handleStart +
                                          Vec3{0.1f * static_cast<float>(tick), 0, 0});
        scene.PhysicsTick();
    }

    ASSERT_EQ(mover.events, (Events{"begin:Zone", "end:Zone"}));
    ASSERT_EQ(zone.events, (Events{"begin:Mover", "end:Mover"}));
    // The boxes (1 wide) touch while the centres are less than 1 apart.
    EXPECT_NEAR(zone.at[0].x, -1, 0.15);
    EXPECT_NEAR(zone.at[1].x, 1, 0.15);
    EXPECT_NEAR(zone.at[1].y, 0, 1e-4);
}

TEST(TriggerPass, BothHearBeginWhenOverlappingAndEndWhenApart) {
    for (const PassCase& c : kPassCases) {
        SCOPED_TRACE(c.name);
        CheckPass(c);
    }
}

// ---------------------------------------------------------------------------------------------
// Switching a touching shape off: disabled, deactivated, destroyed.

enum class Probe {
    Still,       // no body
    OwnBody,     // a dynamic body on the probe itself
    HolderBody,  // a dynamic body on the probe's parent, the shape on the probe
};
const Probe kProbes[] = {Probe::Still, Probe::OwnBody, Probe::HolderBody};
const char* Describe(Probe probe) {
    switch (probe) {
        case Probe::Still:
            return "probe without body";
        case Probe::OwnBody:
            return "probe with its own dynamic body";
        case Probe::HolderBody:
            return "probe on a dynamic body's child";
    }
    return "";
}

// A still trigger "Zone" and a trigger "Probe" overlapping it, the probe on a parent "Holder".
struct Overlap {
    explicit Overlap(Probe kind, bool probeOn = true, bool zoneOn = true) {
        Scene::Build build(scene);
        zone =
            &MakeObject(scene, "Zone", {0, 0, 0}, Carrier::None, Kind::Trigger, {1, 1}, &zoneHeard);
        holder = &scene.CreateObject("Holder");
        if (kind == Probe::HolderBody) holder->Add<PhysicsBody>().SetGravityScale(0);
        probe = &MakeObject(scene, "Probe", {0.2f, 0, 0},
                            kind == Probe::OwnBody ? Carrier::Dynamic : Carrier::None,
                            Kind::Trigger, {1, 1}, &probeHeard, holder);
        action = &scene.CreateObject("Switch").Add<PhysicsStepAction>();
        probe->Get<Shape>()->SetEnabled(probeOn);
        zone->Get<Shape>()->SetEnabled(zoneOn);
    }
    Scene scene{"Test"};
    Heard zoneHeard, probeHeard;
    SceneObject* zone;
    SceneObject* holder;
    SceneObject* probe;
    PhysicsStepAction* action;
};

enum class Off { DisableShape, DeactivateObject, DeactivateParent, Destroy, DestroyParent };

struct OffCase {
    const char* name;
    Off off;
};

const OffCase kOffCases[] = {
    {"DisableShape", Off::DisableShape},         {"DeactivateObject", Off::DeactivateObject},
    {"DeactivateParent", Off::DeactivateParent}, {"Destroy", Off::Destroy},
    {"DestroyParent", Off::DestroyParent},
};

void SwitchOff(Overlap& o, Off off) {
    switch (off) {
        case Off::DisableShape:
            o.probe->Get<Shape>()->SetEnabled(false);
            break;
        case Off::DeactivateObject:
            o.probe->SetActive(false);
            break;
        case Off::DeactivateParent:
            o.holder->SetActive(false);
            break;
        case Off::Destroy:
            o.scene.Destroy(*o.probe);
            break;
        case Off::DestroyParent:
            o.scene.Destroy(*o.holder);
            break;
    }
}

// One case, each probe kind and moment on a scene of its own; a failed ASSERT ends this case only.
void CheckOff(const OffCase& c) {
    const bool destroyed = c.off == Off::Destroy || c.off == Off::DestroyParent;
    for (const Probe kind : kProbes) {
        // Switched off between ticks (as a frame step would, the frame's end destroying), or by
        // a script's physics step just before the physics engine steps.
        for (const bool inPhysicsStep : {false, true}) {
            SCOPED_TRACE(std::string(Describe(kind)) +
                         (inPhysicsStep ? ", in a physics step" : ", between ticks"));
            Overlap o(kind);
            o.scene.Start();
            Ticks(o.scene, 2);
            ASSERT_EQ(o.zoneHeard.events, (Events{"begin:Probe"}));
            ASSERT_EQ(o.probeHeard.events, (Events{"begin:Zone"}));
            const Vec3 probeAt = o.probe->transform.Position();
            const ObjectHandle probeHandle = o.probe->Handle();

            if (inPhysicsStep) {
                o.action->Arm([&o, &c] { SwitchOff(o, c.off); });
            } else {
                SwitchOff(o, c.off);
                o.scene.FlushDestroyed();
            }
            Ticks(o.scene, 5);

            EXPECT_EQ(o.zoneHeard.events, (Events{"begin:Probe", "end:Probe"}));
            // The other object is still whole when its end is told.
            ASSERT_EQ(o.zoneHeard.at.size(), 2u);
            EXPECT_NEAR(o.zoneHeard.at[1].x, probeAt.x, 1e-4);
            if (destroyed) {
                // Destroying calls no step of the destroyed object's scripts.
                EXPECT_EQ(o.probeHeard.events, (Events{"begin:Zone"}));
                EXPECT_FALSE(probeHandle);
            } else {
                EXPECT_EQ(o.probeHeard.events, (Events{"begin:Zone", "end:Zone"}));
            }
            EXPECT_EQ(o.scene.Physics().TouchingCount(), 0u);
        }
    }
}

TEST(TriggerOff, ThePartnerHearsEndOnceAndNothingAfterwards) {
    for (const OffCase& c : kOffCases) {
        SCOPED_TRACE(c.name);
        CheckOff(c);
    }
}

struct OnAgainCase {
    const char* name;
    std::function<void(Overlap&, bool)> set;  // on or off
};

TEST(TriggerContacts, SwitchingBackOnBeginsAgainAndOffAndOnInOneTickSaysNothing) {
    const OnAgainCase cases[] = {
        {"shape enabled", [](Overlap& o, bool on) { o.probe->Get<Shape>()->SetEnabled(on); }},
        {"object active", [](Overlap& o, bool on) { o.probe->SetActive(on); }},
        {"parent active", [](Overlap& o, bool on) { o.holder->SetActive(on); }},
        {"zone enabled", [](Overlap& o, bool on) { o.zone->Get<Shape>()->SetEnabled(on); }},
    };
    for (const OnAgainCase& c : cases) {
        for (const Probe kind : kProbes) {
            SCOPED_TRACE(std::string(c.name) + ", " + Describe(kind));
            Overlap o(kind);
            o.scene.Start();
            Ticks(o.scene, 1);
            c.set(o, false);
            c.set(o, true);
            Ticks(o.scene, 3);
            EXPECT_EQ(o.zoneHeard.events, (Events{"begin:Probe"})) << "off and on in one tick";
            c.set(o, false);
            Ticks(o.scene, 3);
            c.set(o, true);
            Ticks(o.scene, 3);
            EXPECT_EQ(o.zoneHeard.events, (Events{"begin:Probe", "end:Probe", "begin:Probe"}));
            EXPECT_EQ(o.probeHeard.events, (Events{"begin:Zone", "end:Zone", "begin:Zone"}));
        }
    }
}

TEST(TriggerContacts, AShapeSwitchedOnAfterItsPartnerLeftHearsNothing) {
    Overlap o(Probe::Still);
    o.scene.Start();
    Ticks(o.scene, 1);
    o.probe->Get<Shape>()->SetEnabled(false);
    Ticks(o.scene, 1);
    o.probe->transform.SetPosition({5, 0, 0});
    Ticks(o.scene, 1);
    o.probe->Get<Shape>()->SetEnabled(true);
    Ticks(o.scene, 3);
    EXPECT_EQ(o.zoneHeard.events, (Events{"begin:Probe", "end:Probe"}));
}

TEST(TriggerContacts, DestroyingBothPartnersTellsNeither) {
    for (const Probe kind : kProbes) {
        SCOPED_TRACE(Describe(kind));
        Overlap o(kind);
        o.scene.Start();
        Ticks(o.scene, 1);
        o.scene.Destroy(*o.probe);
        o.scene.Destroy(*o.zone);
        o.scene.FlushDestroyed();
        Ticks(o.scene, 2);
        EXPECT_EQ(o.zoneHeard.events, (Events{"begin:Probe"}));
        EXPECT_EQ(o.probeHeard.events, (Events{"begin:Zone"}));
    }
}

// ---------------------------------------------------------------------------------------------
// Pairs that never report.

TEST(TriggerContacts, ShapesThatAreOffNeverBegin) {
    struct Case {
        const char* name;
        bool probeOn;
        bool zoneOn;
        bool probeActive;
        bool holderActive;
    };
    const Case cases[] = {
        {"probe shape disabled", false, true, true, true},
        {"zone shape disabled", true, false, true, true},
        {"probe object inactive", true, true, false, true},
        {"probe's parent inactive", true, true, true, false},
    };
    for (const Case& c : cases) {
        for (const Probe kind : kProbes) {
            SCOPED_TRACE(std::string(c.name) + ", " + Describe(kind));
            Overlap o(kind, c.probeOn, c.zoneOn);
            o.probe->SetActive(c.probeActive);
            o.holder->SetActive(c.holderActive);
            o.scene.Start();
            // Overlapping where they stand, then passing right through each other.
            Ticks(o.scene, 3);
            for (int tick = 0; tick < 40; ++tick) {
                o.holder->transform.SetPosition({-2 + 0.1f * static_cast<float>(tick), 0, 0});
                o.scene.PhysicsTick();
            }
            EXPECT_TRUE(o.zoneHeard.events.empty());
            EXPECT_TRUE(o.probeHeard.events.empty());
        }
    }
}

TEST(TriggerContacts, ASolidBoxRestsOnSolidGroundAndReportsNothing) {
    for (const Carrier ground : {Carrier::None, Carrier::Static}) {
        SCOPED_TRACE(ground == Carrier::None ? "bodiless ground" : "static body ground");
        Scene scene("Test");
        Heard drone, pad;
        SceneObject* droneObject;
        {
            Scene::Build build(scene);
            droneObject = &MakeObject(scene, "Drone", {0.3f, 3, 0}, Carrier::Dynamic, Kind::Solid,
                                      {1, 1}, &drone);
            droneObject->Get<PhysicsBody>()->SetGravityScale(1);
            MakeObject(scene, "Ground", {0, 0, 0}, ground, Kind::Solid, {10, 1}, &pad);
        }
        scene.Start();
        Ticks(scene, 150);
        // Resting on the ground's top (y = 0.5), within Box2D's skin and slop.
        EXPECT_NEAR(droneObject->transform.Position().y, 1, 0.03);
        EXPECT_NEAR(droneObject->Get<PhysicsBody>()->Velocity().y, 0, 0.01);
        EXPECT_TRUE(drone.events.empty());
        EXPECT_TRUE(pad.events.empty());
        EXPECT_EQ(scene.Physics().TouchingCount(), 0u);
    }
}

TEST(TriggerContacts, AnObjectsOwnShapesNeverTouchEachOther) {
    for (const Carrier carrier : {Carrier::None, Carrier::Dynamic}) {
        SCOPED_TRACE(carrier == Carrier::None ? "without body" : "with a body");
        Scene scene("Test");
        Heard pad;
        {
            Scene::Build build(scene);
            SceneObject& object =
                MakeObject(scene, "Pad", {0, 0, 0}, carrier, Kind::Solid, {1, 1}, &pad);
            object.Add<TriggerShape>(ShapeKind::Box, Vec2{4, 4});
            // Overlapping the pad's trigger only, so the pad has something to hear.
            MakeObject(scene, "Visitor", {1.5f, 0, 0}, Carrier::None, Kind::Trigger, {0.5f, 0.5f},
                       nullptr);
        }
        scene.Start();
        Ticks(scene, 3);
        EXPECT_EQ(pad.events, (Events{"begin:Visitor"}));
    }
}

TEST(TriggerContacts, ShapeSizeAndOffsetFollowTheObjectsScale) {
    struct Case {
        Vec3 scale;
        const char* touches;
    };
    // The probe's offset (2, 0) lands at 2 x the scale; a mirrored object mirrors it.
    const Case cases[] = {{{1, 1, 1}, "Two"}, {{2, 2, 1}, "Four"}, {{-1, 1, 1}, "MinusTwo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.touches);
        Scene scene("Test");
        Heard probe;
        {
            Scene::Build build(scene);
            SceneObject& object = scene.CreateObject("Probe");
            object.transform.SetLocalScale(c.scale);
            object.Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.5f}, Vec2{2, 0});
            object.Add<ContactRecorder>(probe);
            for (const float x : {-2.0f, 2.0f, 4.0f}) {
                MakeObject(scene,
                           x < 0   ? "MinusTwo"
                           : x < 3 ? "Two"
                                   : "Four",
                           {x, 0, 0}, Carrier::None, Kind::Trigger, {0.2f, 0.2f}, nullptr);
            }
        }
        scene.Start();
        Ticks(scene, 2);
        EXPECT_EQ(probe.events, (Events{std::string("begin:") + c.touches}));
    }
}

// Counts the contacts Box2D begins between two fixtures that stay overlapping.
class BeginCounter : public b2ContactListener {
  public:
    void BeginContact(b2Contact*) override { ++begins; }
    int begins = 0;
};

TEST(TriggerContacts, AChildsShapeFarFromTheOriginKeepsItsContact) {
    // Far out (the station builds near (3000, 5000), the moon near 10000), a shape on a child of
    // a moving body must stay put on its body: rebuilt every tick, its contacts start over.
    Scene scene("Test");
    Heard box;
    {
        Scene::Build build(scene);
        SceneObject& drone = MakeObject(scene, "Drone", {3000.3f, 9990.7f, 0}, Carrier::Dynamic,
                                        Kind::Solid, {1, 1}, nullptr);
        drone.Get<PhysicsBody>()->SetVelocity({3.3f, 1.1f});
        drone.Get<PhysicsBody>()->SetAngularVelocity(7);
        SceneObject& child = scene.CreateObject("DockingBox", &drone);
        child.transform.SetLocalPosition({1.3f, 0.7f, 0});
        child.Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.5f});
        child.Add<ContactRecorder>(box);
        MakeObject(scene, "Bay", {3000, 9990, 0}, Carrier::None, Kind::Trigger, {40, 40}, nullptr);
    }
    BeginCounter counter;
    scene.Physics().Native().SetContactListener(&counter);
    scene.Start();
    Ticks(scene, 50);
    scene.Physics().Native().SetContactListener(nullptr);
    EXPECT_EQ(box.events, (Events{"begin:Bay"}));
    EXPECT_EQ(counter.begins, 2) << "the drone's box and its docking box each begin once";
}

}  // namespace
}  // namespace oy
