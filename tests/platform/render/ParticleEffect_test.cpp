#include "platform/render/ParticleEffect.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/render/ParticlePresets.hpp"

namespace oy {
namespace {

constexpr float kStep = Clock::kFrameDelta;

// Plain settings: particles that do nothing unless a test asks, so every number below follows
// from the settings alone.
ParticleSettings Still() {
    ParticleSettings s;
    s.lifetimeMin = s.lifetimeMax = 100;
    s.speedMin = s.speedMax = 0;
    s.emissionRate = 0;
    s.maxParticles = 1000;
    return s;
}

// A scene with one emitter object, the random numbers seeded afresh; frames run the way the game
// loop runs them. A table's cases each make one of their own.
struct ParticleStage {
    ParticleStage() { Random::Seed(7); }

    ParticleEffect& Make(const ParticleSettings& settings, Vec3 position = {}, float angle = 0) {
        emitter = &scene.CreateObject("emitter");
        emitter->transform.SetPosition(position);
        emitter->transform.SetAngle(angle);
        return emitter->Add<ParticleEffect>(settings);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.BeginFrame();
            scene.FrameTick();
        }
    }

    Scene scene{"Particles"};
    SceneObject* emitter = nullptr;
};

class ParticleFixture : public ::testing::Test, protected ParticleStage {};

// ---- Emission ----

struct RateCase {
    float rate;     // particles per second
    float seconds;  // of real (frame) time
    float speed;    // simulation speed
    float lifetime;
    int capacity;
};

std::ostream& operator<<(std::ostream& out, const RateCase& c) {
    return out << c.rate << "/s for " << c.seconds << " s at speed " << c.speed << ", life "
               << c.lifetime << ", capacity " << c.capacity;
}

TEST(ParticleEmission, EmitsRateTimesSimulatedTimeWithinCapacity) {
    const RateCase cases[] = {
        {30, 2, 1, 100, 1000},                            // a steady rate
        {7.5f, 4, 1, 100, 1000},                          // less than one per frame
        {1000, 1, 1, 100, 2000},                          // many per frame
        {100, 3, 1, 0.5f, 1000},                          // old ones die: about rate x lifetime
        {60, 2, 0.5f, 100, 1000},                         // half speed: half the particles
        {60, 2, 0.22f, 100, 1000}, {200, 1, 1, 100, 50},  // full: capped at capacity
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c);
        ParticleStage stage;
        ParticleSettings s = Still();
        s.emissionRate = c.rate;
        s.simulationSpeed = c.speed;
        s.lifetimeMin = s.lifetimeMax = c.lifetime;
        s.maxParticles = c.capacity;
        ParticleEffect& effect = stage.Make(s);
        effect.Play();
        stage.Frames(static_cast<int>(std::lround(c.seconds / kStep)));

        const float simulated = c.seconds * c.speed;
        // Every particle born is counted unless the effect was full; the live ones are those
        // born within the last lifetime.
        const double born = c.rate * simulated;
        const double alive = c.rate * std::min(simulated, c.lifetime);
        if (alive < c.capacity) {
            EXPECT_NEAR(static_cast<double>(effect.EmittedTotal()), born, 1.0);
            EXPECT_NEAR(static_cast<double>(effect.Count()), alive, 1.0);
        } else {
            EXPECT_EQ(effect.Count(), static_cast<std::size_t>(c.capacity));
        }
        EXPECT_LE(effect.Count(), effect.Capacity());
    }
}

TEST_F(ParticleFixture, RateChangesWhilePlayingTakeEffectAtOnce) {
    ParticleSettings s = Still();
    ParticleEffect& effect = Make(s);
    effect.Play();
    // As the climb's air streaks: the rate rises by 20 per tick, then falls back to nothing.
    double expected = 0;
    float rate = 0;
    for (int tick = 0; tick < 60; ++tick) {
        rate += tick < 40 ? 20.0f : -40.0f;
        effect.SetEmissionRate(rate);
        expected += effect.EmissionRate() * kStep;
        Frames(1);
    }
    EXPECT_FLOAT_EQ(effect.EmissionRate(), 0);
    EXPECT_NEAR(static_cast<double>(effect.EmittedTotal()), expected, 1.0);
    const long before = effect.EmittedTotal();
    Frames(30);
    EXPECT_EQ(effect.EmittedTotal(), before);
}

TEST_F(ParticleFixture, NegativeRateAndSpeedReadAsZero) {
    ParticleEffect& effect = Make(Still());
    effect.SetEmissionRate(-5);
    effect.SetSimulationSpeed(-1);
    EXPECT_EQ(effect.EmissionRate(), 0);
    EXPECT_EQ(effect.SimulationSpeed(), 0);
}

// ---- Time ----

struct SpeedCase {
    float speed;
};

std::ostream& operator<<(std::ostream& out, const SpeedCase& c) {
    return out << "speed " << c.speed;
}

TEST(ParticleSimulationSpeed, ScalesTravelAgeAndEmissionOfOneFrame) {
    const SpeedCase cases[] = {{0}, {0.5f}, {1}, {2}};
    for (const SpeedCase& c : cases) {
        SCOPED_TRACE(c);
        ParticleStage stage;
        ParticleSettings s = Still();
        s.speedMin = s.speedMax = 6;
        s.direction = 0;
        s.emissionRate = 90;  // three a frame at full speed
        ParticleEffect& effect = stage.Make(s, {2, 1, 0});
        effect.SetSimulationSpeed(c.speed);
        effect.Emit(1);
        effect.Play();
        stage.Frames(1);

        const float simulated = kStep * c.speed;
        const ParticleEffect::Particle& first = effect.Particles()[0];
        EXPECT_NEAR(effect.WorldPosition(first).x - 2, 6 * simulated, 1e-5);
        EXPECT_NEAR(first.age, simulated, 1e-6);
        EXPECT_NEAR(static_cast<double>(effect.EmittedTotal()), 1 + 90 * simulated, 1);
    }
}

TEST_F(ParticleFixture, FrozenEffectKeepsEverythingUntilTimeRunsAgain) {
    ParticleSettings s = Still();
    s.lifetimeMin = s.lifetimeMax = 0.5f;
    s.speedMin = s.speedMax = 3;
    s.emissionRate = 100;
    ParticleEffect& effect = Make(s);
    effect.Emit(5);
    effect.Play();
    effect.SetSimulationSpeed(0);
    Frames(300);  // ten seconds, far past the lifetime
    ASSERT_EQ(effect.Count(), 5u);
    EXPECT_EQ(effect.EmittedTotal(), 5);
    effect.Stop();
    for (const auto& p : effect.Particles()) EXPECT_EQ(p.position, (Vec2{0, 0}));
    effect.SetSimulationSpeed(1);
    Frames(16);
    EXPECT_EQ(effect.Count(), 0u);
}

struct LifetimeCase {
    float lifetime;
    float speed;
};

std::ostream& operator<<(std::ostream& out, const LifetimeCase& c) {
    return out << "life " << c.lifetime << " at speed " << c.speed;
}

TEST(ParticleLifetime, ParticlesDieWhenTheirLifetimeHasPassed) {
    const LifetimeCase cases[] = {{1, 1}, {0.5f, 0.5f}, {2.2f, 1}, {0.3f, 2}};
    for (const LifetimeCase& c : cases) {
        SCOPED_TRACE(c);
        ParticleStage stage;
        ParticleSettings s = Still();
        s.lifetimeMin = s.lifetimeMax = c.lifetime;
        s.simulationSpeed = c.speed;
        ParticleEffect& effect = stage.Make(s);
        effect.Emit(10);
        // Frames of simulated time the lifetime lasts; allow for rounding on the last one.
        const float frames = c.lifetime / (kStep * c.speed);
        const int before = static_cast<int>(std::floor(frames)) - 1;
        stage.Frames(before);
        EXPECT_EQ(effect.Count(), 10u) << "after " << before << " frames";
        stage.Frames(static_cast<int>(std::ceil(frames)) + 1 - before);
        EXPECT_EQ(effect.Count(), 0u);
        EXPECT_FALSE(effect.IsAlive());
    }
}

TEST_F(ParticleFixture, RandomLifetimesStayInTheirRange) {
    ParticleSettings s = Still();
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.5f;
    ParticleEffect& effect = Make(s);
    effect.Emit(200);
    float shortest = 10, longest = 0;
    for (const auto& p : effect.Particles()) {
        shortest = std::min(shortest, p.lifetime);
        longest = std::max(longest, p.lifetime);
    }
    EXPECT_GE(shortest, 0.5f);
    EXPECT_LE(longest, 1.5f);
    EXPECT_GT(longest - shortest, 0.5f);  // drawn across the range, not one value
    Frames(static_cast<int>(std::ceil(1.5f / kStep)) + 1);
    EXPECT_EQ(effect.Count(), 0u);
}

// ---- Playing ----

TEST_F(ParticleFixture, StopEndsEmissionAndLiveParticlesFinishTheirLives) {
    ParticleSettings s = Still();
    s.emissionRate = 60;
    s.lifetimeMin = s.lifetimeMax = 1;
    ParticleEffect& effect = Make(s);
    effect.Play();
    Frames(15);  // half a second: about 30 particles, none old enough to die
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    const std::size_t live = effect.Count();
    const long emitted = effect.EmittedTotal();
    ASSERT_GT(live, 25u);

    Frames(10);  // still younger than their lifetime
    EXPECT_EQ(effect.Count(), live);
    EXPECT_EQ(effect.EmittedTotal(), emitted);
    EXPECT_TRUE(effect.IsAlive());

    Frames(30);  // the last one was born half a second ago plus these frames: past a second
    EXPECT_EQ(effect.Count(), 0u);
    EXPECT_FALSE(effect.IsAlive());
}

TEST_F(ParticleFixture, PlayWhilePlayingChangesNothingAndPlayAfterStopResumes) {
    ParticleSettings s = Still();
    s.emissionRate = 30;
    s.burstCount = 5;
    ParticleEffect& effect = Make(s);
    effect.Play();
    EXPECT_EQ(effect.Count(), 5u);
    // The game calls Play every tick while a thruster fires: no new burst, no restart.
    for (int i = 0; i < 30; ++i) {
        effect.Play();
        Frames(1);
    }
    EXPECT_NEAR(static_cast<double>(effect.Count()), 5 + 30, 1);
    effect.Stop();
    effect.Play();
    EXPECT_NEAR(static_cast<double>(effect.Count()), 5 + 30 + 5, 1);
}

TEST_F(ParticleFixture, OneShotBurstsThenStopsAfterItsDuration) {
    ParticleSettings s = Still();
    s.looping = false;
    s.burstCount = 12;
    s.emissionRate = 300;
    s.duration = 0.45f;  // thirteen and a half frames: the last frame emits for half of it
    ParticleEffect& effect = Make(s);
    effect.Play();
    EXPECT_EQ(effect.Count(), 12u);
    const int whole = static_cast<int>(std::floor(s.duration / kStep));
    Frames(whole);
    EXPECT_TRUE(effect.IsPlaying());
    Frames(1);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_NEAR(static_cast<double>(effect.EmittedTotal()), 12 + 300 * s.duration, 1);
    const long emitted = effect.EmittedTotal();
    Frames(30);
    EXPECT_EQ(effect.EmittedTotal(), emitted);
    // Played again, it bursts again (the separation puff of the next stage).
    effect.Play();
    EXPECT_EQ(effect.EmittedTotal(), emitted + 12);
}

TEST_F(ParticleFixture, EmitPuffsWithoutPlayingUpToCapacity) {
    ParticleSettings s = Still();
    s.maxParticles = 8;
    ParticleEffect& effect = Make(s);
    effect.Emit(5);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(effect.IsAlive());
    effect.Emit(5);
    EXPECT_EQ(effect.Count(), 8u);
    EXPECT_EQ(effect.EmittedTotal(), 8);
}

TEST_F(ParticleFixture, StorageIsAllocatedOnceAtConstruction) {
    ParticleSettings s = ParticlePresets::Smoke();
    s.maxParticles = 64;
    s.emissionRate = 500;  // far more than fits
    ParticleEffect& effect = Make(s);
    effect.Play();
    const ParticleEffect::Particle* storage = effect.Particles().data();
    ASSERT_NE(storage, nullptr);
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        emitter->transform.SetPosition({static_cast<float>(frame), 0, 0});
        ASSERT_LE(effect.Count(), 64u);
        ASSERT_EQ(effect.Particles().data(), storage) << "frame " << frame;
    }
    EXPECT_EQ(effect.Capacity(), 64u);
    EXPECT_EQ(effect.Count(), 64u);
}

// ---- Activity ----

TEST_F(ParticleFixture, InactiveObjectNeitherTicksNorDrawsAndLosesItsParticles) {
    ParticleSettings s = Still();
    s.emissionRate = 30;
    ParticleEffect& effect = Make(s);
    effect.Play();
    Frames(10);
    ASSERT_GT(effect.Count(), 0u);
    EXPECT_TRUE(effect.IsVisible());
    const long emitted = effect.EmittedTotal();
    emitter->SetActive(false);
    EXPECT_FALSE(effect.IsVisible());
    EXPECT_FALSE(effect.IsAlive());
    Frames(10);
    EXPECT_EQ(effect.EmittedTotal(), emitted);
    emitter->SetActive(true);
    EXPECT_FALSE(effect.IsPlaying());  // not set to play on activation
}

TEST_F(ParticleFixture, PlayOnActivateStartsWhenTheObjectIsShown) {
    ParticleSettings s = Still();
    s.playOnActivate = true;
    s.burstCount = 3;
    SceneObject& exhaust = scene.CreateObject("LaunchExhaust");
    exhaust.SetActive(false);
    ParticleEffect& effect = exhaust.Add<ParticleEffect>(s);
    EXPECT_FALSE(effect.IsPlaying());
    exhaust.SetActive(true);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.Count(), 3u);
}

// ---- Space ----

struct DirectionCase {
    float parentAngle;
    float objectAngle;  // relative to the parent
    float direction;    // in the object's own space
};

std::ostream& operator<<(std::ostream& out, const DirectionCase& c) {
    return out << "parent " << c.parentAngle << ", object " << c.objectAngle << ", direction "
               << c.direction;
}

TEST(ParticleDirection, FollowsTheObjectsWorldRotation) {
    const DirectionCase cases[] = {
        {0, 0, 0},    {0, 90, 0},     {0, 180, 270},  // flame of a flipped rocket
        {0, 30, 270}, {45, -20, 270}, {200, 0, 45},
    };
    for (const DirectionCase& c : cases) {
        SCOPED_TRACE(c);
        ParticleStage stage;
        for (bool worldSpace : {true, false}) {
            ParticleSettings s = Still();
            s.speedMin = s.speedMax = 3;
            s.direction = c.direction;
            s.worldSpace = worldSpace;
            SceneObject& parent = stage.scene.CreateObject("rocket");
            parent.transform.SetAngle(c.parentAngle);
            SceneObject& nozzle = stage.scene.CreateObject("nozzle", &parent);
            nozzle.transform.SetLocalEulerAngles({0, 0, c.objectAngle});
            ParticleEffect& effect = nozzle.Add<ParticleEffect>(s);
            effect.Emit(1);
            effect.Simulate(1);

            const float heading = (c.parentAngle + c.objectAngle + c.direction) * kDegToRad;
            const Vec2 at = effect.WorldPosition(effect.Particles()[0]);
            EXPECT_NEAR(at.x, 3 * std::cos(heading), 1e-4) << (worldSpace ? "world" : "local");
            EXPECT_NEAR(at.y, 3 * std::sin(heading), 1e-4) << (worldSpace ? "world" : "local");
        }
    }
}

TEST_F(ParticleFixture, SpreadKeepsEveryDirectionInsideTheCone) {
    ParticleSettings s = Still();
    s.speedMin = s.speedMax = 1;
    s.direction = 270;
    s.spread = 40;
    ParticleEffect& effect = Make(s, {}, 30);
    effect.Emit(300);
    float lowest = 360, highest = -360;
    for (const auto& p : effect.Particles()) {
        const float heading = std::atan2(p.velocity.y, p.velocity.x) * kRadToDeg;
        const float offCentre = NormalizeDegrees(heading - (30 + 270) + 180) - 180;
        lowest = std::min(lowest, offCentre);
        highest = std::max(highest, offCentre);
    }
    EXPECT_GE(lowest, -20.001f);
    EXPECT_LE(highest, 20.001f);
    EXPECT_LT(lowest, -15);  // the whole cone is used
    EXPECT_GT(highest, 15);
}

TEST_F(ParticleFixture, WorldSpaceParticlesStayWhereEmittedAndLocalOnesFollow) {
    for (bool worldSpace : {true, false}) {
        ParticleSettings s = Still();
        s.worldSpace = worldSpace;
        ParticleEffect& effect = Make(s, {1, 2, 0});
        effect.Emit(1);
        emitter->transform.SetPosition({11, -3, 0});
        emitter->transform.SetAngle(90);
        Frames(5);
        const Vec2 at = effect.WorldPosition(effect.Particles()[0]);
        const Vec2 expected = worldSpace ? Vec2{1, 2} : Vec2{11, -3};
        EXPECT_NEAR(at.x, expected.x, 1e-4) << (worldSpace ? "world" : "local");
        EXPECT_NEAR(at.y, expected.y, 1e-4) << (worldSpace ? "world" : "local");
    }
}

TEST_F(ParticleFixture, LocalParticlesTurnWithTheObject) {
    ParticleSettings s = Still();
    s.worldSpace = false;
    s.speedMin = s.speedMax = 2;
    s.direction = 270;
    ParticleEffect& effect = Make(s, {5, 5, 0});
    effect.Emit(1);
    effect.Simulate(1);  // two units below the nozzle
    // Turned a quarter left: its down axis now points right.
    emitter->transform.SetAngle(90);
    const Vec2 at = effect.WorldPosition(effect.Particles()[0]);
    EXPECT_NEAR(at.x, 7, 1e-4);
    EXPECT_NEAR(at.y, 5, 1e-4);
}

TEST_F(ParticleFixture, MovingEmitterLeavesAnEvenTrail) {
    // A rocket climbing 30 units a second, emitting still smoke at 300 a second: one puff every
    // 0.1 units along its path, not ten clumped at each frame's position.
    ParticleSettings s = Still();
    s.emissionRate = 300;
    ParticleEffect& effect = Make(s);
    effect.Play();
    for (int frame = 1; frame <= 10; ++frame) {
        emitter->transform.SetPosition({0, 30 * kStep * static_cast<float>(frame), 0});
        Frames(1);
    }
    const auto particles = effect.Particles();
    ASSERT_GT(particles.size(), 50u);
    for (std::size_t i = 1; i < particles.size(); ++i) {
        EXPECT_NEAR(particles[i].position.y - particles[i - 1].position.y, 0.1f, 1e-3)
            << "particle " << i;
    }
}

TEST_F(ParticleFixture, GravityAndDragShapeTheFlight) {
    ParticleSettings s = Still();
    s.speedMin = s.speedMax = 4;
    s.direction = 0;
    s.gravity = {0, -2};
    s.drag = 1;
    ParticleEffect& effect = Make(s);
    effect.Emit(1);
    for (int i = 0; i < 30; ++i) effect.Simulate(kStep);
    const ParticleEffect::Particle& p = effect.Particles()[0];
    // Drag alone would leave 4 e^-1 of the horizontal speed after a second.
    EXPECT_NEAR(p.velocity.x, 4 * std::exp(-1.0f), 1e-3);
    // Falling towards the terminal speed gravity / drag, never past it.
    EXPECT_LT(p.velocity.y, -1.0f);
    EXPECT_GT(p.velocity.y, -2.0f);
    EXPECT_LT(p.position.y, 0);
}

TEST_F(ParticleFixture, SameSeedGivesTheSameParticles) {
    auto run = [this](std::uint32_t seed) {
        Random::Seed(seed);
        ParticleEffect& effect = Make(ParticlePresets::Ember());
        effect.Play();
        Frames(20);
        std::vector<float> values;
        for (const auto& p : effect.Particles()) {
            values.insert(values.end(), {p.position.x, p.position.y, p.lifetime});
        }
        effect.Clear();
        return values;
    };
    const std::vector<float> first = run(99);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(99), first);
    EXPECT_NE(run(100), first);
}

}  // namespace
}  // namespace oy
