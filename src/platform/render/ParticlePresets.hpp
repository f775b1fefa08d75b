#pragma once
// Ready-made settings for the game's particle effects, tuned to look right next to a rocket about
// one world unit wide (the first stage's nozzle) under the default camera; `scale` multiplies
// every length and speed for bigger or smaller emitters (a drone thruster, the pad's exhaust).
// Scene builders start from one of these and change what their effect needs:
//
//   auto flame = ParticlePresets::Flame();
//   flame.direction = 270;  // out of the nozzle, in the object's own space
//   object.Add<ParticleEffect>(flame);
//
// Emitters point along the object's down axis (direction 270) unless noted; none plays on
// activation, the game's scripts call Play().

#include "platform/render/ParticleEffect.hpp"

namespace oy {

class ParticlePresets {
  public:
    // Rocket flame: an additive jet, white-yellow at the nozzle turning orange and red as it
    // fades; particles move with the rocket.
    static ParticleSettings Flame(float scale = 1);
    // Embers: small bright sparks thrown out of the flame, falling and cooling; they stay where
    // they were thrown.
    static ParticleSettings Ember(float scale = 1);
    // Exhaust smoke: grey-white puffs that swell, slow down, rise a little and fade, left behind
    // as a trail.
    static ParticleSettings Smoke(float scale = 1);
    // Landing dust: brownish clouds rolling out sideways from the ground under a craft (emits
    // upwards and outwards along the object's x axis).
    static ParticleSettings Dust(float scale = 1);
    // Drone thruster: a short blue-white jet that moves with the drone.
    static ParticleSettings Thruster(float scale = 1);
    // A one-off puff (stage separation): a burst of white smoke in every direction.
    static ParticleSettings Puff(float scale = 1);
    // Fairing flecks: a burst of small pale bits that tumble away and fall.
    static ParticleSettings Flecks(float scale = 1);
    // Air streaks of the climb: thin white lines streaming past the craft; the game drives their
    // emission rate and simulation speed as the rocket speeds up.
    static ParticleSettings AirStreaks(float scale = 1);

    // The same settings with every length and speed multiplied by `factor`.
    static ParticleSettings Scaled(ParticleSettings settings, float factor);
};

}  // namespace oy
