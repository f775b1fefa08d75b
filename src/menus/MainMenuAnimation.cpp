/*
 * Moves the craft a little each frame and lets trigger contacts change its course. Each thruster
 * burst is a pair of Fire calls, one to switch it on and a delayed one to switch it off.
 */
#include "menus/MainMenuAnimation.hpp"

#include <algorithm>

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void MainMenuAnimation::OnStart() {
    collided = false;
    triggertop = 0;
    Fire(bottom1, bottom2, bottomaudio, true, "bottom thruster");
    Schedule("BottomOff", kBurstSeconds, &MainMenuAnimation::BottomOff);
}

void MainMenuAnimation::OnFrame() {
    // Nothing but OnStart clears collided, so the craft stays at 0.5 units per second until it
    // docks.
    const float speed = collided ? kSpeed / 2 : kSpeed;
    OwnTransform().Translate({0, speed * FrameDelta(), 0}, Space::Self);
}

void MainMenuAnimation::OnTriggerContact(SceneObject& other) {
    if (other.CompareTag(tag::kResupply)) {
        collided = true;
        Fire(top1, top2, topaudio, true, "top thruster");
        Schedule("TopOff", kBurstSeconds, &MainMenuAnimation::TopOff);
    } else if (other.CompareTag(tag::kStationDock)) {
        // The picture is shown before the craft is removed, so it takes the craft's place in the
        // same step.
        Show(stationsprite, true, "stationsprite");
        GetScene().Destroy(Object());
    }
}

void MainMenuAnimation::BottomOff() {
    Fire(bottom1, bottom2, bottomaudio, false, "bottom thruster");
}

void MainMenuAnimation::TopOff() {
    Fire(top1, top2, topaudio, false, "top thruster");
}

// Switches one thruster as a unit. The text in what only labels the parts passed to Play, Stop and
// Need.
void MainMenuAnimation::Fire(const Ref<ParticleEffect>& a, const Ref<ParticleEffect>& b,
                             const Ref<AudioSource>& sound, bool on, std::string_view what) {
    const std::string effects = std::string(what) + " effect";
    for (const Ref<ParticleEffect>& effect : {a, b}) {
        if (on) {
            Play(effect, effects);
        } else {
            Stop(effect, effects);
        }
    }
    if (AudioSource* source = Need(sound, std::string(what) + " sound")) source->SetEnabled(on);
}

}  // namespace oy
