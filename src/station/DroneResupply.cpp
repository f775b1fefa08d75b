/*
 * Moves a resupply craft upwards each frame and lets trigger contacts change its course. The
 * braking contact sets `collided`, which OnFrame reads from then on, and the dock contact ends the
 * craft. Fire switches a pair of effects and their sound together, and each burst is ended by its
 * own scheduled Off step.
 */
#include "station/DroneResupply.hpp"

#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/DroneStateString.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void DroneResupply::OnStart() {
    Fire(bottom1, bottom2, bottomaudio, true);
    Schedule("BottomOff", kBurst, &DroneResupply::BottomOff);
}

void DroneResupply::OnFrame() {
    const float speed = collided ? kClimb / 2 : kClimb;
    // Scaled by the frame time so the climb does not depend on frame rate: a 0.02 s frame moves it
    // 0.02 units, or 0.01 after braking.
    OwnTransform().Translate({0, speed * FrameDelta(), 0});
}

void DroneResupply::OnTriggerContact(SceneObject& other) {
    if (other.CompareTag(tag::kResupply) && triggertop == 0) {
        collided = true;
        Fire(top1, top2, topaudio, true);
        Schedule("TopOff", kBurst, &DroneResupply::TopOff);
    } else if (other.CompareTag(tag::kStationDock)) {
        for (int n = 1; n <= DroneStateString::kBays; ++n) {
            // A name that matches no bay leaves all the bay values alone, yet the craft is still
            // destroyed.
            if (Object().Name() == name::ResupplyCraft(n)) DroneStateString::Stated(n) = 0;
        }
        GetScene().Destroy(Object());
    }
}

void DroneResupply::TopOff() {
    Fire(top1, top2, topaudio, false);
}

void DroneResupply::BottomOff() {
    Fire(bottom1, bottom2, bottomaudio, false);
}

void DroneResupply::Fire(const Ref<ParticleEffect>& a, const Ref<ParticleEffect>& b,
                         const Ref<AudioSource>& sound, bool on) {
    for (const Ref<ParticleEffect>* effect : {&a, &b}) {
        if (on) {
            Play(*effect, "thruster effect");
        } else {
            Stop(*effect, "thruster effect");
        }
    }
    if (AudioSource* source = Need(sound, "thruster sound")) source->SetEnabled(on);
}

}  // namespace oy
