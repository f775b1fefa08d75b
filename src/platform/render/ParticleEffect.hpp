#pragma once
// A particle effect: flames, embers, smoke and dust drawn as many small soft discs. It is a
// script (every frame tick it simulates one frame step, Clock::kFrameDelta times its simulation
// speed) and a drawable (each live particle is one tinted quad of a shared soft-disc texture,
// alpha blended or additive).
//
// Units: world units, seconds, degrees. Directions are given in the object's own space, 0 along
// its right axis and 90 along its up axis, so a flame pointing at 270 follows a turning rocket.
// Sizes are diameters in world units; the object's scale does not change them.
//
// Playing: Play() starts emission, Stop() ends it while the live particles finish their lives;
// IsPlaying() reads false from the moment of Stop(), IsAlive() stays true while particles remain.
// A looping effect emits `emissionRate` particles per second until stopped. A one-shot effect
// emits `burstCount` particles when played, and its rate for `duration` seconds, then stops by
// itself. Emit(n) adds a puff of n particles at any time, playing or not.
//
// The effect runs only while its object is active: an inactive object does not tick and is not
// drawn, deactivation clears its particles and activation plays it again when
// `playOnActivate` is set.
//
// Storage for `maxParticles` particles is allocated once, at construction; when it is full, new
// particles are dropped. Random choices use oy::Random, so runs with one seed look the same.

#include <cstddef>
#include <memory>
#include <span>

#include "platform/Math.hpp"
#include "platform/Script.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Drawable.hpp"

namespace oy {

struct ParticleSettings {
    // Life of one particle, seconds, drawn uniformly from [min, max].
    float lifetimeMin = 1, lifetimeMax = 1;
    // Start speed, world units per second, drawn from [min, max].
    float speedMin = 1, speedMax = 1;
    // Emission direction in the object's own space, degrees (0 = its right, 90 = its up), and
    // the full width of the cone around it: each particle leaves within direction +- spread / 2.
    float direction = 90;
    float spread = 0;
    // Where particles are born: a box of these half sizes about the object's position, in its
    // own space (0, 0 emits from one point).
    Vec2 emitHalfSize;

    // Diameter at birth and at death, world units, and the colour (with alpha) at birth and at
    // death; both blend linearly over the particle's life.
    float startSize = 0.5f, endSize = 0.5f;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    // The first fraction of the life over which alpha rises from 0, so puffs appear softly.
    float fadeIn = 0;
    // Drawn longer along the direction of travel by this many world units per unit of speed
    // (sparks and air streaks); 0 draws round discs.
    float stretch = 0;

    // Acceleration in world space, world units per second squared ({0, -9.8} falls, a small
    // positive y makes smoke rise), and drag: speed falls by the factor exp(-drag * t).
    Vec2 gravity;
    float drag = 0;

    // Particles per second while playing; the game's scripts change it as the effect runs.
    float emissionRate = 10;
    // A multiplier of time: 0 freezes the effect, 0.5 runs it at half speed.
    float simulationSpeed = 1;
    // Capacity, fixed at construction.
    int maxParticles = 100;

    // World-space particles stay where they were emitted when the object moves (a rocket leaves
    // a trail); otherwise they move and turn with the object (a thruster's jet).
    bool worldSpace = true;
    // Additive blending brightens what lies below (fire, sparks); otherwise alpha blending.
    bool additive = false;
    int sortingOrder = 0;

    // Looping emits until stopped; otherwise Play() emits burstCount at once and the rate for
    // `duration` seconds, then the effect stops by itself.
    bool looping = true;
    int burstCount = 0;
    float duration = 0;
    // Play when the object becomes active (also when it is made active in its scene).
    bool playOnActivate = false;
};

class ParticleEffect : public Script, public Drawable {
  public:
    // One live particle. Position and velocity are in world space for a world-space effect and
    // in the object's own space (its position the origin, its axes the axes) otherwise.
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;       // seconds since birth (simulated time)
        float lifetime = 1;  // seconds
    };

    explicit ParticleEffect(const ParticleSettings& settings);
    ~ParticleEffect() override;

    // Playing.
    void Play();
    void Stop();
    // Stops and removes every live particle at once.
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || count_ > 0; }
    // Emits n particles now, at the object's position (beyond capacity they are dropped).
    void Emit(int count);

    // What the game's scripts change while the effect runs.
    float SimulationSpeed() const { return settings_.simulationSpeed; }
    void SetSimulationSpeed(float speed) { settings_.simulationSpeed = speed > 0 ? speed : 0; }
    float EmissionRate() const { return settings_.emissionRate; }
    void SetEmissionRate(float perSecond) {
        settings_.emissionRate = perSecond > 0 ? perSecond : 0;
    }
    // Every other parameter; the capacity stays the one given at construction.
    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Advances the effect by `seconds` of its own time (the frame step does this with
    // Clock::kFrameDelta times the simulation speed).
    void Simulate(float seconds);

    // The live particles, oldest first, and the world position of one of them.
    std::span<const Particle> Particles() const { return {particles_.get(), count_}; }
    std::size_t Count() const { return count_; }
    std::size_t Capacity() const { return capacity_; }
    Vec2 WorldPosition(const Particle& particle) const;
    // Particles emitted since construction (those dropped at capacity are not counted).
    long EmittedTotal() const { return emittedTotal_; }

    // Script.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFrame() override;

    // Drawable.
    int DrawOrder() const override { return settings_.sortingOrder; }
    unsigned long DrawSequence() const override { return sequence_; }
    bool IsVisible() const override;
    void DrawWorld(RenderContext& context, const WorldView& view) override;

  protected:
    void OnAttached() override;

  private:
    // The emitter's pose for this step, in the space the particles live in.
    struct EmitterPose {
        Vec2 from, to;   // position at the start and the end of the step
        Vec2 right, up;  // the object's axes
    };
    EmitterPose CurrentPose() const;
    void Spawn(const EmitterPose& pose, float along, float age);
    void Integrate(float seconds);

    ParticleSettings settings_;
    std::size_t capacity_;
    std::unique_ptr<Particle[]> particles_;
    std::size_t count_ = 0;
    long emittedTotal_ = 0;

    bool playing_ = false;
    float playedFor_ = 0;       // seconds of emission since Play(), for one-shot effects
    float emissionOwed_ = 0;    // fractional particles carried to the next step
    Vec2 lastEmitterPosition_;  // world position at the end of the last step
    unsigned long sequence_ = 0;
};

}  // namespace oy
