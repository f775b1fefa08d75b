#include "menus/MainMenuAnimation.hpp"

#include <algorithm>

#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"

namespace oy {

void MainMenuAnimation::OnStart() {
    collided = false;
    triggertop = 0;
    Fire(bottom1, bottom2, bottomaudio, true, "bottom thruster");
    Schedule("BottomOff", kBurstSeconds, &MainMenuAnimation::BottomOff);
}

void MainMenuAnimation::OnFrame() {
    const float speed = collided ? kSpeed / 2 : kSpeed;
    OwnTransform().Translate({0, speed * FrameDelta(), 0}, Space::Self);
}

void MainMenuAnimation::OnTriggerContact(SceneObject& other) {
    if (other.CompareTag("Resupply")) {
        collided = true;
        Fire(top1, top2, topaudio, true, "top thruster");
        Schedule("TopOff", kBurstSeconds, &MainMenuAnimation::TopOff);
    } else if (other.CompareTag("StationDock")) {
        if (stationsprite) {
            stationsprite->SetActive(true);
        } else {
            missing_.Report("stationsprite");
        }
        GetScene().Destroy(Object());
    }
}

void MainMenuAnimation::BottomOff() {
    Fire(bottom1, bottom2, bottomaudio, false, "bottom thruster");
}

void MainMenuAnimation::TopOff() {
    Fire(top1, top2, topaudio, false, "top thruster");
}

void MainMenuAnimation::Fire(const Ref<ParticleEffect>& a, const Ref<ParticleEffect>& b,
                             const Ref<AudioSource>& sound, bool on, std::string_view what) {
    for (const Ref<ParticleEffect>& effect : {a, b}) {
        if (!effect) {
            missing_.Report(std::string(what) + " effect");
        } else if (on) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
    if (sound) {
        sound->SetEnabled(on);
    } else {
        missing_.Report(std::string(what) + " sound");
    }
}

}  // namespace oy
