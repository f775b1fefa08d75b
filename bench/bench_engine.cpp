// Benchmarks of the engine core.
//
//   BM_Frame_500Scripts_100Bodies   one GameLoop::RunFrame() of a busy scene built through the
//                                   SceneDirector: 500 scripts, 100 dynamic bodies, 10 still
//                                   triggers, walls; reports heap allocations per frame too
//   BM_PhysicsTick_Oy               Scene::PhysicsTick() of the same bodies and shapes, no scripts
//   BM_PhysicsTick_BareBox2D        a bare b2World holding the same bodies, stepped alike
//   BM_PhysicsTick_OyOverBare       both stepped in turn in one loop, so drift of the machine hits
//                                   both alike; its "ratio" counter is oy's time over Box2D's
//
// Before the benchmarks, plain checks go to standard error (standard output stays clean for
// --benchmark_format=json): allocations over frames 60..660, that the bare world really follows
// the same bodies as the scene, and that shapes on child objects are not rebuilt every tick.
// Allocations are counted by replacing the global operator new in this program; on glibc the C
// allocator is counted too, because Box2D takes its memory with malloc, not with new.

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/PhysicsWorld.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Script.hpp"
#include "platform/Shape.hpp"

#include "AllocationCounting.hpp"

namespace {

// ---------------------------------------------------------------------------------------------
// The bodies and shapes, drawn once from a fixed seed, so that the scene and the bare Box2D
// world hold exactly the same things.

constexpr std::uint32_t kSeed = 20261223u;
constexpr int kBodies = 100;
constexpr int kStillTriggers = 10;
constexpr int kWarmUpFrames = 60;
// The yard without scripts takes about 6 s of simulated time to settle into a pile; before that
// Box2D has less to do and the ratio of the two physics ticks is higher (see the README).
constexpr int kPhysicsWarmUpTicks = 400;
constexpr int kCheckedFrames = 600;
constexpr float kYardHalfWidth = 40, kYardHalfHeight = 25;

struct StillSpec {
    oy::Vec2 position;
    float angle = 0;
    oy::ShapeKind kind = oy::ShapeKind::Box;
    oy::Vec2 size;
    bool trigger = false;
};

struct BodySpec {
    oy::Vec2 position;
    float angle = 0;  // degrees
    oy::Vec2 velocity;
    float spin = 0;  // degrees per second
    oy::ShapeKind kind = oy::ShapeKind::Box;
    oy::Vec2 size;  // box: width, height; circle: x is the radius
    bool trigger = false;
    float mass = 1, gravityScale = 1, linearDrag = 0, bounciness = 0;
    // A trigger on a child object (a landing-leg sensor), posed relative to the body.
    bool hasSensor = false;
    oy::Vec2 sensorOffset;
    float sensorRadius = 0;
};

struct Layout {
    std::vector<StillSpec> still;  // walls first, then the still triggers
    std::vector<BodySpec> bodies;
};

Layout MakeLayout(oy::Vec2 origin) {
    oy::Random::Seed(kSeed);
    Layout layout;
    const float w = kYardHalfWidth, h = kYardHalfHeight;
    // A closed yard keeps the bodies in play however long a benchmark runs.
    layout.still.push_back(
        {origin + oy::Vec2{0, -h}, 0, oy::ShapeKind::Box, {2 * w + 4, 2}, false});
    layout.still.push_back({origin + oy::Vec2{0, h}, 0, oy::ShapeKind::Box, {2 * w + 4, 2}, false});
    layout.still.push_back(
        {origin + oy::Vec2{-w, 0}, 0, oy::ShapeKind::Box, {2, 2 * h + 4}, false});
    layout.still.push_back({origin + oy::Vec2{w, 0}, 0, oy::ShapeKind::Box, {2, 2 * h + 4}, false});
    for (int i = 0; i < kStillTriggers; ++i) {
        // Landing zones along the floor and a few in mid-air, where the bodies pass.
        const float x = -w + 4 + static_cast<float>(i) * (2 * w - 8) / (kStillTriggers - 1);
        const float y = i % 3 == 0 ? oy::Random::Range(-5.0f, 10.0f) : -h + 3;
        const bool circle = i % 2 == 1;
        layout.still.push_back({origin + oy::Vec2{x, y},
                                circle ? 0.0f : oy::Random::Range(-20.0f, 20.0f),
                                circle ? oy::ShapeKind::Circle : oy::ShapeKind::Box,
                                circle ? oy::Vec2{2.5f, 2.5f} : oy::Vec2{6, 4}, true});
    }
    // A 10 x 10 grid with some jitter: no body starts inside another.
    for (int i = 0; i < kBodies; ++i) {
        BodySpec b;
        const float gx = -w + 5 + static_cast<float>(i % 10) * (2 * w - 10) / 9;
        const float gy = -h + 5 + static_cast<float>(i / 10) * (2 * h - 10) / 9;
        b.position = origin + oy::Vec2{gx + oy::Random::Range(-0.8f, 0.8f),
                                       gy + oy::Random::Range(-0.5f, 0.5f)};
        b.angle = oy::Random::Range(0.0f, 360.0f);
        b.velocity = {oy::Random::Range(-4.0f, 4.0f), oy::Random::Range(-4.0f, 4.0f)};
        b.spin = oy::Random::Range(-90.0f, 90.0f);
        b.trigger = i % 10 >= 7;
        if (b.trigger) {
            // Drifting probes: no gravity, some drag, a trigger disc that flies through the rest.
            b.kind = oy::ShapeKind::Circle;
            b.size = {oy::Random::Range(0.6f, 1.2f), 0};
            b.mass = oy::Random::Range(0.5f, 2.0f);
            b.gravityScale = 0;
            b.linearDrag = 0.5f;
        } else {
            b.kind = i % 2 == 0 ? oy::ShapeKind::Box : oy::ShapeKind::Circle;
            b.size = b.kind == oy::ShapeKind::Box
                         ? oy::Vec2{oy::Random::Range(0.6f, 1.6f), oy::Random::Range(0.6f, 1.6f)}
                         : oy::Vec2{oy::Random::Range(0.3f, 0.8f), 0};
            b.mass = oy::Random::Range(1.0f, 5.0f);
            b.bounciness = 0.3f;
            b.hasSensor = i % 10 < 2;
            b.sensorOffset = {0, -1.2f};
            b.sensorRadius = 0.4f;
        }
        b.size.y = b.kind == oy::ShapeKind::Circle ? b.size.x : b.size.y;
        layout.bodies.push_back(b);
    }
    return layout;
}

// ---------------------------------------------------------------------------------------------
// The scene side.

// Class-wide values in the manner of the game's blackboard: read and written by many scripts.
struct Blackboard {
    static inline float throttle = 0.75f;
    static inline double distanceFlown = 0;
    static inline float highest = 0;
    static inline float fastest = 0;
    static inline int contactsBegun = 0;
    static inline int zonesOccupied = 0;
    static inline bool alarm = false;
    static inline long blinks = 0;

    static void Reset() {
        throttle = 0.75f;
        distanceFlown = 0;
        highest = 0;
        fastest = 0;
        contactsBegun = 0;
        zonesOccupied = 0;
        alarm = false;
        blinks = 0;
    }
};

// Flies a body: thrust along its own axes every physics tick, read-outs every frame.
class Pilot : public oy::Script {
  public:
    Pilot(bool probe, oy::Vec2 home, float phase) : probe_(probe), home_(home), phase_(phase) {}

    void OnCreate() override { body_ = Object().Get<oy::PhysicsBody>(); }

    void OnPhysics() override {
        const float t = static_cast<float>(Time());
        if (probe_) {
            // Steer home like the autopilot: a spring with damping, turned into the body's axes.
            const oy::Vec2 p = body_->Position();
            const oy::Vec2 v = body_->Velocity();
            const oy::Vec2 pull = (home_ - p) * 2.0f - v * 1.5f;
            body_->AddForceAlongOwnAxes(oy::Rotate(pull * body_->Mass(), -body_->Rotation()));
        } else {
            const float pulse = 0.5f + 0.5f * std::sin(t * 1.7f + phase_);
            const float thrust = body_->Mass() * 9.81f * 1.6f * Blackboard::throttle * pulse;
            body_->AddForceAlongOwnAxes({0, thrust});
        }
    }

    void OnFrame() override {
        const oy::Vec3 p = OwnTransform().Position();
        if (p.y > Blackboard::highest) Blackboard::highest = p.y;
        const float speed = body_->Velocity().Length();
        if (speed > Blackboard::fastest) Blackboard::fastest = speed;
    }

    void OnTriggerContact(oy::SceneObject& /*other*/) override { ++Blackboard::contactsBegun; }

  private:
    bool probe_;
    oy::Vec2 home_;
    float phase_;
    oy::PhysicsBody* body_ = nullptr;
};

// A still trigger (a landing zone): counts who is inside.
class Zone : public oy::Script {
  public:
    void OnTriggerContact(oy::SceneObject& /*other*/) override {
        if (inside_++ == 0) ++Blackboard::zonesOccupied;
        ++Blackboard::contactsBegun;
    }
    void OnTriggerLeave(oy::SceneObject& /*other*/) override {
        if (--inside_ == 0) --Blackboard::zonesOccupied;
    }
    void OnFrame() override { Blackboard::alarm = Blackboard::zonesOccupied > 3; }

  private:
    int inside_ = 0;
};

// Scenery that moves by itself (clouds, satellites): a little forward and a little turn a frame.
class Mover : public oy::Script {
  public:
    Mover(float speed, float turnRate) : speed_(speed), turnRate_(turnRate) {}

    void OnFrame() override {
        const float dt = FrameDelta();
        oy::Transform& t = OwnTransform();
        t.Translate({speed_ * dt * Blackboard::throttle, 0, 0});
        t.Rotate(turnRate_ * dt);
        Blackboard::distanceFlown += static_cast<double>(speed_ * dt);
        if (Blackboard::alarm && t.Position().y > Blackboard::highest) {
            Blackboard::highest = t.Position().y;
        }
    }

  private:
    float speed_;
    float turnRate_;
};

// A flame hanging on a body: flickers and stretches with the throttle.
class Flame : public oy::Script {
  public:
    void OnFrame() override {
        flip_ = !flip_;
        oy::Transform& t = OwnTransform();
        t.Rotate(flip_ ? 3.0f : -3.0f);
        t.SetLocalScale({1, 0.5f + Blackboard::throttle, 1});
    }

  private:
    bool flip_ = false;
};

// A blinking light that re-schedules itself every second and sets the throttle.
class Blinker : public oy::Script {
  public:
    Blinker(oy::SceneObject& lamp, double firstDelay)
        : lamp_(lamp.Handle()), firstDelay_(firstDelay) {}

    void OnStart() override { Schedule("Blink", firstDelay_, &Blinker::Blink); }

    void Blink() {
        on_ = !on_;
        if (oy::SceneObject* lamp = lamp_.Get()) lamp->SetActive(on_);
        Blackboard::throttle = on_ ? 0.9f : 0.6f;
        ++Blackboard::blinks;
        Schedule("Blink", 1.0, &Blinker::Blink);
    }

  private:
    oy::ObjectHandle lamp_;
    double firstDelay_;
    bool on_ = true;
};

struct BuiltPhysics {
    std::vector<oy::SceneObject*> bodyObjects;
    std::vector<oy::SceneObject*> stillObjects;
};

// Shapes go in as walls, still triggers, then per body its own shape and its sensor: the bare
// world below repeats this order, because Box2D's results depend on it.
BuiltPhysics BuildPhysics(oy::Scene& scene, const Layout& layout) {
    BuiltPhysics built;
    for (const StillSpec& s : layout.still) {
        oy::SceneObject& object = scene.CreateObject(s.trigger ? "Zone" : "Wall");
        object.transform.SetPosition({s.position.x, s.position.y, 0});
        object.transform.SetAngle(s.angle);
        if (s.trigger) {
            object.Add<oy::TriggerShape>(s.kind, s.size);
        } else {
            object.Add<oy::SolidShape>(s.kind, s.size);
        }
        built.stillObjects.push_back(&object);
    }
    for (const BodySpec& b : layout.bodies) {
        oy::SceneObject& object = scene.CreateObject(b.trigger ? "Probe" : "Crate");
        object.transform.SetPosition({b.position.x, b.position.y, 0});
        object.transform.SetAngle(b.angle);
        auto& body = object.Add<oy::PhysicsBody>(oy::BodyType::Dynamic);
        body.SetMass(b.mass);
        body.SetGravityScale(b.gravityScale);
        body.SetLinearDrag(b.linearDrag);
        body.SetVelocity(b.velocity);
        body.SetAngularVelocity(b.spin);
        if (b.trigger) {
            object.Add<oy::TriggerShape>(b.kind, b.size);
        } else {
            object.Add<oy::SolidShape>(b.kind, b.size).SetBounciness(b.bounciness);
        }
        if (b.hasSensor) {
            oy::SceneObject& sensor = scene.CreateObject("Sensor", &object);
            sensor.transform.SetLocalPosition({b.sensorOffset.x, b.sensorOffset.y, 0});
            sensor.Add<oy::TriggerShape>(oy::ShapeKind::Circle,
                                         oy::Vec2{b.sensorRadius, b.sensorRadius});
        }
        built.bodyObjects.push_back(&object);
    }
    return built;
}

constexpr int kMovers = 250, kChildMovers = 80, kFlames = 50, kBlinkers = 10;
static_assert(kBodies + kStillTriggers + kMovers + kChildMovers + kFlames + kBlinkers == 500);

void BuildBusyScene(oy::Scene& scene, oy::Vec2 origin) {
    const Layout layout = MakeLayout(origin);  // seeds the generator
    Blackboard::Reset();
    const BuiltPhysics built = BuildPhysics(scene, layout);
    for (std::size_t i = 0; i < built.bodyObjects.size(); ++i) {
        const BodySpec& b = layout.bodies[i];
        built.bodyObjects[i]->Add<Pilot>(b.trigger, b.position, static_cast<float>(i) * 0.37f);
    }
    for (std::size_t i = 0; i < static_cast<std::size_t>(kStillTriggers); ++i) {
        built.stillObjects[4 + i]->Add<Zone>();
    }
    std::vector<oy::SceneObject*> movers;
    for (int i = 0; i < kMovers; ++i) {
        oy::SceneObject& object = scene.CreateObject("Cloud");
        object.transform.SetPosition({origin.x + oy::Random::Range(-60.0f, 60.0f),
                                      origin.y + oy::Random::Range(-30.0f, 30.0f), 0});
        object.transform.SetAngle(oy::Random::Range(0.0f, 360.0f));
        object.Add<Mover>(oy::Random::Range(0.5f, 3.0f), oy::Random::Range(-30.0f, 30.0f));
        movers.push_back(&object);
    }
    for (int i = 0; i < kChildMovers; ++i) {
        // Moons of the movers: a child moving in its parent's turning frame.
        oy::SceneObject& object =
            scene.CreateObject("Moon", movers[static_cast<std::size_t>(i * 3)]);
        object.transform.SetLocalPosition({2, 0, 0});
        object.Add<Mover>(oy::Random::Range(0.5f, 2.0f), oy::Random::Range(-60.0f, 60.0f));
    }
    for (int i = 0; i < kFlames; ++i) {
        oy::SceneObject& object =
            scene.CreateObject("Flame", built.bodyObjects[static_cast<std::size_t>(i * 2)]);
        object.transform.SetLocalPosition({0, -0.8f, 0});
        object.Add<Flame>();
    }
    for (int i = 0; i < kBlinkers; ++i) {
        oy::SceneObject& object = scene.CreateObject("Beacon");
        object.transform.SetPosition({origin.x - 30 + 6 * static_cast<float>(i), origin.y + 20, 0});
        oy::SceneObject& lamp = scene.CreateObject("Lamp", &object);
        object.Add<Blinker>(lamp, 1.0 + 0.1 * i);
    }
}

void BuildPhysicsScene(oy::Scene& scene, oy::Vec2 origin) {
    BuildPhysics(scene, MakeLayout(origin));
}

// A director with the scene loaded, and a loop over it.
struct LoadedScene {
    oy::SceneDirector director;
    oy::GameLoop loop{director};

    LoadedScene(void (*builder)(oy::Scene&, oy::Vec2), oy::Vec2 origin) {
        director.Register("Bench", [builder, origin](oy::Scene& scene) { builder(scene, origin); });
        director.LoadNow("Bench");
    }
    oy::Scene& Active() { return *director.Active(); }
};

// ---------------------------------------------------------------------------------------------
// The bare Box2D side: the same bodies and fixtures, made in the order the scene makes them
// (bodies when attached, then on the first step still bodies and fixtures in shape order,
// then the masses), so both worlds compute the same thing.

class BareWorld {
  public:
    explicit BareWorld(const Layout& layout) : world_(b2Vec2(0, -9.81f)) {
        for (const BodySpec& b : layout.bodies) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(b.position.x, b.position.y);
            def.angle = oy::NormalizeDegrees(b.angle) * oy::kDegToRad;
            def.linearDamping = b.linearDrag;
            def.angularDamping = 0.05f;
            def.gravityScale = b.gravityScale;
            def.allowSleep = false;
            b2Body* body = world_.CreateBody(&def);
            body->SetLinearVelocity({b.velocity.x, b.velocity.y});
            body->SetAngularVelocity(b.spin * oy::kDegToRad);
            bodies_.push_back(body);
        }
        for (const StillSpec& s : layout.still) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position.Set(s.position.x, s.position.y);
            def.angle = oy::NormalizeDegrees(s.angle) * oy::kDegToRad;
            AddFixture(world_.CreateBody(&def), s.kind, s.size, {0, 0}, s.trigger, 0);
        }
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const BodySpec& b = layout.bodies[i];
            AddFixture(bodies_[i], b.kind, b.size, {0, 0}, b.trigger, b.bounciness);
            if (b.hasSensor) {
                AddFixture(bodies_[i], oy::ShapeKind::Circle, {b.sensorRadius, b.sensorRadius},
                           b.sensorOffset, true, 0);
            }
        }
        for (std::size_t i = 0; i < bodies_.size(); ++i) SetMass(bodies_[i], layout.bodies[i].mass);
    }

    void Step() { world_.Step(oy::Clock::kPhysicsDelta, 8, 3); }
    const std::vector<b2Body*>& Bodies() const { return bodies_; }

  private:
    static void AddFixture(b2Body* body, oy::ShapeKind kind, oy::Vec2 size, oy::Vec2 center,
                           bool trigger, float bounciness) {
        b2PolygonShape box;
        b2CircleShape circle;
        b2FixtureDef def;
        if (kind == oy::ShapeKind::Box) {
            box.SetAsBox(size.x * 0.5f, size.y * 0.5f, {center.x, center.y}, 0);
            def.shape = &box;
        } else {
            circle.m_radius = size.x;
            circle.m_p.Set(center.x, center.y);
            def.shape = &circle;
        }
        def.isSensor = trigger;
        def.density = trigger ? 0.0f : 1.0f;
        def.friction = 0.4f;
        def.restitution = bounciness;
        body->CreateFixture(&def);
    }

    // The chosen mass, keeping the shapes' distribution of it (as PhysicsBody does).
    static void SetMass(b2Body* body, float mass) {
        body->ResetMassData();
        b2MassData data;
        body->GetMassData(&data);
        if (data.mass > 0) {
            data.I *= mass / data.mass;
        } else {
            data.center.SetZero();
            data.I = 0.5f * mass;
        }
        data.mass = mass;
        body->SetMassData(&data);
    }

    b2World world_;
    std::vector<b2Body*> bodies_;
};

// ---------------------------------------------------------------------------------------------
// Benchmarks.

void BM_Frame_500Scripts_100Bodies(benchmark::State& state) {
    LoadedScene scene(BuildBusyScene, {0, 0});
    for (int i = 0; i < kWarmUpFrames; ++i) scene.loop.RunFrame();
    const int contactsBefore = Blackboard::contactsBegun;
    const AllocationCount before = AllocationCount::Now();
    for (auto _ : state) scene.loop.RunFrame();
    const AllocationCount used = AllocationCount::Now() - before;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(used.news) / frames;
    if (kCountsMalloc)
        state.counters["mallocs_per_frame"] = static_cast<double>(used.blocks) / frames;
    state.counters["contacts_per_frame"] =
        static_cast<double>(Blackboard::contactsBegun - contactsBefore) / frames;
    state.counters["touching"] = static_cast<double>(scene.Active().Physics().TouchingCount());
}
BENCHMARK(BM_Frame_500Scripts_100Bodies)->Unit(benchmark::kMicrosecond);

void BM_PhysicsTick_Oy(benchmark::State& state) {
    LoadedScene scene(BuildPhysicsScene, {0, 0});
    oy::Scene& active = scene.Active();
    for (int i = 0; i < kPhysicsWarmUpTicks; ++i) active.PhysicsTick();
    const AllocationCount before = AllocationCount::Now();
    for (auto _ : state) active.PhysicsTick();
    const AllocationCount used = AllocationCount::Now() - before;
    const auto ticks = static_cast<double>(state.iterations());
    state.counters["allocs_per_tick"] = static_cast<double>(used.news) / ticks;
    if (kCountsMalloc)
        state.counters["mallocs_per_tick"] = static_cast<double>(used.blocks) / ticks;
}
BENCHMARK(BM_PhysicsTick_Oy)->Unit(benchmark::kMicrosecond);

void BM_PhysicsTick_BareBox2D(benchmark::State& state) {
    BareWorld world(MakeLayout({0, 0}));
    for (int i = 0; i < kPhysicsWarmUpTicks; ++i) world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_PhysicsTick_BareBox2D)->Unit(benchmark::kMicrosecond);

// The last run's figures, for the summary line after the table.
double g_oyTickMicros = 0, g_bareTickMicros = 0;

void BM_PhysicsTick_OyOverBare(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    LoadedScene scene(BuildPhysicsScene, {0, 0});
    oy::Scene& active = scene.Active();
    BareWorld world(MakeLayout({0, 0}));
    for (int i = 0; i < kPhysicsWarmUpTicks; ++i) {
        active.PhysicsTick();
        world.Step();
    }
    Clock::duration oyTime{}, bareTime{};
    bool oyFirst = false;
    for (auto _ : state) {
        // Taking turns at going first: whichever runs second finds the caches warmer.
        oyFirst = !oyFirst;
        const Clock::time_point t0 = Clock::now();
        if (oyFirst) {
            active.PhysicsTick();
        } else {
            world.Step();
        }
        const Clock::time_point t1 = Clock::now();
        if (oyFirst) {
            world.Step();
        } else {
            active.PhysicsTick();
        }
        const Clock::time_point t2 = Clock::now();
        oyTime += oyFirst ? t1 - t0 : t2 - t1;
        bareTime += oyFirst ? t2 - t1 : t1 - t0;
    }
    const auto ticks = static_cast<double>(state.iterations());
    g_oyTickMicros = std::chrono::duration<double, std::micro>(oyTime).count() / ticks;
    g_bareTickMicros = std::chrono::duration<double, std::micro>(bareTime).count() / ticks;
    state.counters["oy_us"] = g_oyTickMicros;
    state.counters["bare_us"] = g_bareTickMicros;
    state.counters["ratio"] = g_oyTickMicros / g_bareTickMicros;
}
BENCHMARK(BM_PhysicsTick_OyOverBare)->Unit(benchmark::kMicrosecond);

// ---------------------------------------------------------------------------------------------
// Plain checks, printed before the benchmarks run.

// Frames 60..660 as asked, then the next 600: a list or a Box2D pool that grows to its largest
// size shows in the first window only, an allocation made every frame in both.
void CheckAllocations() {
    LoadedScene scene(BuildBusyScene, {0, 0});
    for (int i = 0; i < kWarmUpFrames; ++i) scene.loop.RunFrame();
    for (int window = 0; window < 2; ++window) {
        const int first = kWarmUpFrames + window * kCheckedFrames;
        const AllocationCount before = AllocationCount::Now();
        for (int i = 0; i < kCheckedFrames; ++i) scene.loop.RunFrame();
        const AllocationCount used = AllocationCount::Now() - before;
        std::fprintf(stderr, "allocation check, frames %d..%d of the busy scene: %llu operator new",
                     first, first + kCheckedFrames, static_cast<unsigned long long>(used.news));
        if (kCountsMalloc) {
            std::fprintf(stderr, ", %llu heap blocks in all (Box2D's included)",
                         static_cast<unsigned long long>(used.blocks));
        }
        const bool none = used.news == 0 && (!kCountsMalloc || used.blocks == 0);
        std::fprintf(stderr, " -> %s (target 0)\n", none ? "ok" : "ALLOCATES");
    }
    std::fprintf(stderr, "  %d contacts began, %ld blinks, %zu pairs touching at the end\n",
                 Blackboard::contactsBegun, Blackboard::blinks,
                 scene.Active().Physics().TouchingCount());
}

void CheckBareWorldFollows() {
    LoadedScene scene(BuildPhysicsScene, {0, 0});
    BareWorld world(MakeLayout({0, 0}));
    for (int i = 0; i < kCheckedFrames; ++i) {
        scene.Active().PhysicsTick();
        world.Step();
    }
    std::vector<const oy::PhysicsBody*> bodies;
    for (const auto& object : scene.Active().Objects()) {
        if (const auto* body = object->Get<oy::PhysicsBody>()) bodies.push_back(body);
    }
    float worst = bodies.size() == world.Bodies().size() ? 0.0f : INFINITY;
    for (std::size_t i = 0; i < bodies.size() && i < world.Bodies().size(); ++i) {
        const oy::Vec2 a = bodies[i]->Position();
        const b2Vec2 b = world.Bodies()[i]->GetPosition();
        worst = std::fmax(worst, (a - oy::Vec2{b.x, b.y}).Length());
    }
    std::fprintf(stderr,
                 "bare world check, after %d ticks the bare Box2D bodies stand %g units at most "
                 "from the scene's -> %s\n",
                 kCheckedFrames, static_cast<double>(worst),
                 worst == 0 ? "same bodies" : "DIFFERENT");
}

// Shapes on child objects are built relative to the body; if that pose is recomputed with
// rounding noise, the fixture is rebuilt. The built circle's centre shows every rebuild.
void CheckSensorsStayBuilt(oy::Vec2 origin, const char* where) {
    LoadedScene scene(BuildBusyScene, origin);
    for (int i = 0; i < kWarmUpFrames; ++i) scene.loop.RunFrame();
    auto centres = [&] {
        std::vector<b2Vec2> found;
        for (const auto& object : scene.Active().Objects()) {
            if (object->Name() != "Sensor") continue;
            const oy::PhysicsBody* body = object->transform.Parent()->Get<oy::PhysicsBody>();
            for (b2Fixture* f = body->Native()->GetFixtureList(); f; f = f->GetNext()) {
                if (f->GetType() == b2Shape::e_circle && f->IsSensor()) {
                    found.push_back(static_cast<const b2CircleShape*>(f->GetShape())->m_p);
                }
            }
        }
        return found;
    };
    std::vector<b2Vec2> last = centres();
    long rebuilt = 0;
    for (int i = 0; i < kCheckedFrames; ++i) {
        scene.loop.RunFrame();
        const std::vector<b2Vec2> now = centres();
        for (std::size_t k = 0; k < now.size() && k < last.size(); ++k) {
            rebuilt += now[k].x != last[k].x || now[k].y != last[k].y;
        }
        last = now;
    }
    std::fprintf(stderr,
                 "sensor check %s: %zu sensors on child objects, built centre moved %ld times in "
                 "%d frames -> %s\n",
                 where, last.size(), rebuilt, kCheckedFrames, rebuilt == 0 ? "ok" : "REBUILT");
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CheckAllocations();
    CheckBareWorldFollows();
    CheckSensorsStayBuilt({0, 0}, "near the pad (0, 0)");
    CheckSensorsStayBuilt({3000, 5000}, "at the build location (3000, 5000)");
    CheckSensorsStayBuilt({0, 10000}, "at the moon (0, 10000)");
    benchmark::RunSpecifiedBenchmarks();
    if (g_bareTickMicros > 0) {
        const double ratio = g_oyTickMicros / g_bareTickMicros;
        std::fprintf(
            stderr,
            "physics tick: oy %.2f us, bare Box2D %.2f us, ratio %.2f -> %s (target <= 1.3)\n",
            g_oyTickMicros, g_bareTickMicros, ratio, ratio <= 1.3 ? "ok" : "OVER");
    }
    benchmark::Shutdown();
    return 0;
}
