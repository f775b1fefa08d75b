/*
 * Each preset fills a fresh ParticleSettings with numbers meant for scale 1 and hands it to Scaled
 * as its last step, so the literals here are the sizes seen at the default scale. Fields that a
 * preset doesn't assign keep what ParticleSettings starts them with. All the presets end on a
 * colour with alpha 0, so a particle has faded out by the end of its life instead of popping away.
 * Nothing is shared between calls: the caller gets its own copy and may change it freely.
 */
#include "platform/render/ParticlePresets.hpp"

namespace oy {

// Works on its by-value copy. Lifetimes, angles, drag, stretch, rates and counts stay as they are,
// so an effect grows without changing its timing: at factor 2 the flame's speeds of 12 to 17
// become 24 to 34 over the same lifetimes, which doubles its length. Factors multiply, so scaling
// an already scaled preset by 2 doubles it again.
ParticleSettings ParticlePresets::Scaled(ParticleSettings settings, float factor) {
    settings.speedMin *= factor;
    settings.speedMax *= factor;
    settings.emitHalfSize = settings.emitHalfSize * factor;
    settings.startSize *= factor;
    settings.endSize *= factor;
    settings.gravity = settings.gravity * factor;
    return settings;
}

ParticleSettings ParticlePresets::Flame(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 0.18f;
    s.lifetimeMax = 0.32f;
    s.speedMin = 12;
    s.speedMax = 17;
    s.direction = 270;
    s.spread = 7;
    s.emitHalfSize = {0.2f, 0};
    s.startSize = 1.05f;
    s.endSize = 0.5f;
    s.startColor = {1.0f, 0.8f, 0.4f, 0.55f};
    s.endColor = {0.95f, 0.16f, 0.02f, 0.0f};
    // Rate times longest lifetime bounds how many particles live at once: 150 * 0.32 = 48, below
    // the limit of 64. Raise maxParticles along with the rate or the lifetime.
    s.emissionRate = 150;
    s.maxParticles = 64;
    s.worldSpace = false;  // the flame hangs under the nozzle even at full speed
    s.additive = true;
    s.sortingOrder = 1;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Ember(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 5;
    s.speedMax = 12;
    s.direction = 270;
    s.spread = 40;
    s.emitHalfSize = {0.2f, 0};
    s.startSize = 0.22f;
    s.endSize = 0.1f;
    s.startColor = {1.0f, 0.9f, 0.55f, 1.0f};
    s.endColor = {1.0f, 0.32f, 0.05f, 0.0f};
    s.stretch = 0.03f;
    // Gravity is scaled with the speeds, so the arc of a spark keeps its shape at any scale.
    s.gravity = {0, -7};
    s.drag = 0.8f;
    s.emissionRate = 45;
    s.maxParticles = 70;
    s.additive = true;
    s.sortingOrder = 1;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Smoke(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 2.2f;
    s.lifetimeMax = 3.5f;
    s.speedMin = 4;
    s.speedMax = 7;
    s.direction = 270;
    s.spread = 30;
    s.emitHalfSize = {0.3f, 0};
    s.startSize = 0.8f;
    s.endSize = 4.6f;
    s.startColor = {0.94f, 0.93f, 0.92f, 0.5f};
    s.endColor = {0.66f, 0.66f, 0.69f, 0.0f};
    s.fadeIn = 0.06f;
    // A positive y pulls upwards, which makes the smoke rise after its downward start.
    s.gravity = {0, 0.3f};
    s.drag = 0.7f;
    s.emissionRate = 32;
    // Long lifetimes need the room: 32 * 3.5 = 112 particles can be alive together.
    s.maxParticles = 120;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Dust(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 1.2f;
    s.lifetimeMax = 2.4f;
    s.speedMin = 2.5f;
    s.speedMax = 6.5f;
    s.direction = 90;
    s.spread = 170;  // mostly sideways and a little up: dust rolls out along the ground
    s.emitHalfSize = {0.8f, 0.05f};
    s.startSize = 0.5f;
    s.endSize = 2.5f;
    s.startColor = {0.64f, 0.52f, 0.38f, 0.38f};
    s.endColor = {0.6f, 0.52f, 0.43f, 0.0f};
    s.fadeIn = 0.1f;
    s.gravity = {0, -0.8f};
    s.drag = 1.6f;
    s.emissionRate = 55;
    s.maxParticles = 140;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Thruster(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 0.1f;
    s.lifetimeMax = 0.18f;
    s.speedMin = 4.5f;
    s.speedMax = 6;
    s.direction = 270;
    s.spread = 8;
    s.startSize = 0.34f;
    s.endSize = 0.1f;
    s.startColor = {0.85f, 0.95f, 1.0f, 0.8f};
    s.endColor = {0.3f, 0.5f, 1.0f, 0.0f};
    s.emissionRate = 120;
    s.maxParticles = 30;
    s.worldSpace = false;
    s.additive = true;
    s.sortingOrder = 1;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Puff(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 0.8f;
    s.lifetimeMax = 1.5f;
    s.speedMin = 1;
    s.speedMax = 3.5f;
    s.direction = 0;
    s.spread = 360;
    s.emitHalfSize = {0.3f, 0.1f};
    s.startSize = 0.6f;
    s.endSize = 2.4f;
    s.startColor = {0.96f, 0.96f, 0.96f, 0.7f};
    s.endColor = {0.8f, 0.8f, 0.82f, 0.0f};
    s.fadeIn = 0.05f;
    s.drag = 2.2f;
    // With no steady rate and no looping, the particles come from the burst alone, and its 24 fit
    // under the limit of 30.
    s.emissionRate = 0;
    s.maxParticles = 30;
    s.looping = false;
    s.burstCount = 24;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::Flecks(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 1.0f;
    s.lifetimeMax = 2.0f;
    s.speedMin = 1.5f;
    s.speedMax = 5;
    s.direction = 0;
    s.spread = 360;
    s.emitHalfSize = {0.4f, 0.6f};
    s.startSize = 0.14f;
    s.endSize = 0.1f;
    s.startColor = {0.95f, 0.95f, 0.92f, 1.0f};
    s.endColor = {0.7f, 0.7f, 0.72f, 0.0f};
    s.stretch = 0.02f;
    s.gravity = {0, -3};
    s.drag = 0.4f;
    s.emissionRate = 0;
    s.maxParticles = 40;
    s.looping = false;
    s.burstCount = 30;
    return Scaled(s, scale);
}

ParticleSettings ParticlePresets::AirStreaks(float scale) {
    ParticleSettings s;
    s.lifetimeMin = 0.3f;
    s.lifetimeMax = 0.6f;
    s.speedMin = 25;
    s.speedMax = 35;
    s.direction = 270;
    s.spread = 0;
    s.emitHalfSize = {4, 2};
    s.startSize = 0.07f;
    s.endSize = 0.05f;
    s.startColor = {1, 1, 1, 0.35f};
    s.endColor = {1, 1, 1, 0};
    s.fadeIn = 0.2f;
    s.stretch = 0.06f;
    // No burst is set here either, so the streaks depend on the rate that the caller sets.
    s.emissionRate = 0;
    // Sized for a rate raised at run time: with lifetimes up to 0.6, the limit of 600 leaves room
    // for a rate of 1000 at normal simulation speed.
    s.maxParticles = 600;
    s.worldSpace = false;  // streaming past the craft, whatever its speed
    return Scaled(s, scale);
}

}  // namespace oy
