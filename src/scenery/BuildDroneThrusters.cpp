/*
 * Compares the object's position with the previous frame's and switches flames and sound when the
 * answer changes between moving and still.
 */
#include "scenery/BuildDroneThrusters.hpp"

#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace oy {

void BuildDroneThrusters::OnActivate() {
    // A drone shown somewhere new has not flown there.
    last_ = Owner().transform.Position();
    // Called without OnFrame's change test, so the effects are stopped even when firing_ is
    // already false.
    Fire(false);
}

void BuildDroneThrusters::OnFrame() {
    const Vec3 now = Owner().transform.Position();
    // Only x and y count; a move purely in z leaves the thrusters as for a still drone.
    const bool moved = std::fabs(now.x - last_.x) > kStill || std::fabs(now.y - last_.y) > kStill;
    last_ = now;
    if (moved != firing_) Fire(moved);
}

void BuildDroneThrusters::Fire(bool firing) {
    firing_ = firing;
    for (const Ref<ParticleEffect>& flame : flames) {
        if (ParticleEffect* effect = flame.Get()) {
            firing ? effect->Play() : effect->Stop();
        }
    }
    if (AudioSource* hiss = sound.Get()) {
        // A sound already playing is left alone rather than started again.
        if (firing && !hiss->IsPlaying()) hiss->Play();
        if (!firing) hiss->Stop();
    }
}

}  // namespace oy
