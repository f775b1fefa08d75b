#include "platform/render/ParticleEffect.hpp"

#include <algorithm>
#include <cmath>

#include "platform/Random.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/RenderContext.hpp"

namespace oy {
namespace {

// The one picture every particle is drawn with: a white disc of radius 1 art unit fading from
// opaque at the centre to clear at the rim, tinted per particle. Its linear fall-off fills more
// of the quad than a glow's, so puffs look full at a smaller (cheaper) size; 64 texture pixels
// per unit keep big smoke puffs smooth.
constexpr float kDiscRadius = 1.0f;
// Particles fainter than this add nothing one could see (about 1/128) but cost as much to draw.
constexpr float kFaintest = 0.008f;

const ArtRef& DiscArt() {
    static const ArtRef art = [] {
        auto disc = std::make_shared<Art>("ParticleDisc");
        disc->Circle({0, 0}, kDiscRadius, Color::White(), Color::White().WithAlpha(0));
        disc->SetPixelsPerUnit(64);
        return ArtRef(std::move(disc));
    }();
    return art;
}

Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

ParticleEffect::ParticleEffect(const ParticleSettings& settings)
    : settings_(settings),
      capacity_(static_cast<std::size_t>(std::max(settings.maxParticles, 0))),
      particles_(std::make_unique<Particle[]>(capacity_)) {
    SetEmissionRate(settings.emissionRate);
    SetSimulationSpeed(settings.simulationSpeed);
}

ParticleEffect::~ParticleEffect() = default;

void ParticleEffect::OnAttached() {
    sequence_ = NextDrawSequence();
}

// ---- Playing ----

void ParticleEffect::Play() {
    if (playing_) return;
    playing_ = true;
    playedFor_ = 0;
    emissionOwed_ = 0;
    // The emitter may have moved while stopped: emission starts from where it is now instead
    // of smearing particles along the way it went.
    lastEmitterPosition_ = Owner().transform.Position().XY();
    if (settings_.burstCount > 0) Emit(settings_.burstCount);
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::Clear() {
    playing_ = false;
    count_ = 0;
    emissionOwed_ = 0;
}

void ParticleEffect::Emit(int count) {
    const EmitterPose pose = CurrentPose();
    for (int i = 0; i < count; ++i) Spawn(pose, 1.0f, 0.0f);
}

// ---- Simulation ----

ParticleEffect::EmitterPose ParticleEffect::CurrentPose() const {
    if (!settings_.worldSpace) return {{0, 0}, {0, 0}, {1, 0}, {0, 1}};
    const Transform& transform = Owner().transform;
    const Vec2 now = transform.Position().XY();
    return {lastEmitterPosition_, now, transform.Right(), transform.Up()};
}

void ParticleEffect::Spawn(const EmitterPose& pose, float along, float age) {
    // Every draw is made even when the particle is dropped, so the random sequence does not
    // depend on how full the effect is.
    const float angle =
        (settings_.direction + Random::EffectRange(-0.5f, 0.5f) * settings_.spread) * kDegToRad;
    const Vec2 offset{Random::EffectRange(-settings_.emitHalfSize.x, settings_.emitHalfSize.x),
                      Random::EffectRange(-settings_.emitHalfSize.y, settings_.emitHalfSize.y)};
    const float speed = Random::EffectRange(settings_.speedMin, settings_.speedMax);
    const float lifetime = Random::EffectRange(settings_.lifetimeMin, settings_.lifetimeMax);
    if (count_ >= capacity_) return;
    ++emittedTotal_;
    if (age >= lifetime) return;  // born and gone within one step

    const Vec2 local{std::cos(angle), std::sin(angle)};
    const Vec2 direction = pose.right * local.x + pose.up * local.y;
    const Vec2 velocity = direction * speed;
    Particle& particle = particles_[count_++];
    particle.position = Lerp(pose.from, pose.to, along) + pose.right * offset.x +
                        pose.up * offset.y + velocity * age;
    particle.velocity = velocity;
    particle.age = age;
    particle.lifetime = lifetime;
}

void ParticleEffect::Integrate(float seconds) {
    const float damping = settings_.drag > 0 ? std::exp(-settings_.drag * seconds) : 1.0f;
    Vec2 gravity = settings_.gravity;
    if (!settings_.worldSpace && count_ > 0) {
        // Local particles live on the object's axes; gravity still pulls along the world's.
        gravity = Rotate(gravity, -Owner().transform.EulerAngles().z);
    }
    const Vec2 pull = gravity * seconds;
    // Stable compaction keeps the oldest first, which is also the drawing order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        Particle particle = particles_[i];
        particle.age += seconds;
        if (particle.age >= particle.lifetime) continue;
        particle.velocity = (particle.velocity + pull) * damping;
        particle.position += particle.velocity * seconds;
        particles_[kept++] = particle;
    }
    count_ = kept;
}

void ParticleEffect::Simulate(float seconds) {
    if (seconds <= 0) {
        // Frozen: nothing ages and nothing is emitted, but the emitter's place stays current.
        lastEmitterPosition_ = Owner().transform.Position().XY();
        return;
    }
    Integrate(seconds);

    if (playing_) {
        // One-shot effects emit only for the rest of their duration.
        float emitting = seconds;
        if (!settings_.looping) {
            emitting = std::clamp(settings_.duration - playedFor_, 0.0f, seconds);
            playedFor_ += seconds;
        }
        const float rate = settings_.emissionRate;
        if (rate > 0 && emitting > 0) {
            // Particle k of this step is born when the owed amount reaches k; it is placed
            // where the emitter was at that moment and has aged for the rest of the step, so a
            // fast emitter leaves an even trail instead of clumps once a frame.
            const EmitterPose pose = CurrentPose();
            const float owedBefore = emissionOwed_;
            const float owedAfter = owedBefore + rate * emitting;
            const int born = static_cast<int>(std::floor(owedAfter));
            for (int k = 1; k <= born; ++k) {
                const float at =
                    std::clamp((static_cast<float>(k) - owedBefore) / rate, 0.0f, emitting);
                Spawn(pose, at / seconds, seconds - at);
            }
            emissionOwed_ = owedAfter - static_cast<float>(born);
        }
        if (!settings_.looping && playedFor_ >= settings_.duration) playing_ = false;
    }

    lastEmitterPosition_ = Owner().transform.Position().XY();
}

Vec2 ParticleEffect::WorldPosition(const Particle& particle) const {
    if (settings_.worldSpace) return particle.position;
    const Transform& transform = Owner().transform;
    return transform.Position().XY() + transform.Right() * particle.position.x +
           transform.Up() * particle.position.y;
}

// ---- Script ----

void ParticleEffect::OnActivate() {
    if (settings_.playOnActivate) Play();
}

void ParticleEffect::OnDeactivate() {
    Clear();
}

void ParticleEffect::OnFrame() {
    Simulate(FrameDelta() * settings_.simulationSpeed);
}

// ---- Drawing ----

bool ParticleEffect::IsVisible() const {
    return count_ > 0 && Owner().IsActive();
}

void ParticleEffect::DrawWorld(RenderContext& context, const WorldView& view) {
    if (count_ == 0) return;
    const Blend blend = settings_.additive ? Blend::Additive : Blend::Alpha;
    const float objectAngle = settings_.worldSpace ? 0.0f : Owner().transform.EulerAngles().z;
    const float longest = 0.5f * std::max(view.outputSize.x, view.outputSize.y);

    for (std::size_t i = 0; i < count_; ++i) {
        const Particle& particle = particles_[i];
        const float t = particle.age / particle.lifetime;
        Color tint = settings_.startColor.Lerp(settings_.endColor, t);
        if (settings_.fadeIn > 0 && t < settings_.fadeIn) tint.a *= t / settings_.fadeIn;
        if (tint.a < kFaintest) continue;

        const float size = settings_.startSize + (settings_.endSize - settings_.startSize) * t;
        // Output pixels per art unit for a disc `size` world units across; a small particle
        // draws from a smaller copy of the disc, which also shrinks more smoothly.
        const float scale = size / (2 * kDiscRadius) * view.pixelsPerUnit;
        const Texture& texture = context.TextureFor(DiscArt(), scale);
        // Each copy covers a box a little larger than the disc, not always centred on it.
        const Vec2 box = (texture.max - texture.min) * scale;
        const Vec2 offset = (texture.min + texture.max) * (0.5f * scale);

        RenderContext::Quad quad;
        quad.size = {std::max(box.x, 1.0f), std::max(box.y, 1.0f)};
        if (settings_.stretch > 0) {
            // Longer along the way it flies, at most half the output long.
            const float speed = particle.velocity.Length();
            quad.size.x += std::min(speed * settings_.stretch * view.pixelsPerUnit, longest);
            const float heading =
                std::atan2(particle.velocity.y, particle.velocity.x) * kRadToDeg + objectAngle;
            quad.angle = view.ToScreenAngle(heading);
        }
        const Vec2 shift = Rotate(offset, quad.angle);
        quad.center = view.ToScreen(WorldPosition(particle)) + Vec2{shift.x, -shift.y};
        const float reach = std::max(quad.size.x, quad.size.y);
        if (quad.center.x < -reach || quad.center.y < -reach ||
            quad.center.x > view.outputSize.x + reach ||
            quad.center.y > view.outputSize.y + reach) {
            continue;  // off the output
        }
        quad.tint = tint;
        quad.blend = blend;
        context.Draw(texture, quad);
    }
}

}  // namespace oy
