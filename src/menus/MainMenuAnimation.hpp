#pragma once
// The supply craft behind the main menu: it rises along its own up direction at 1 unit per
// second, firing its bottom thrusters for 0.2 s at the start. Touching the object tagged
// "Resupply" slows it to half speed and fires its top thrusters for 0.2 s; touching the object
// tagged "StationDock" shows the docked station picture and removes the craft.
//
// The thruster sounds are switched by their enabled flag, so the scene gives them play-on-enable
// and builds them disabled.

#include <string>
#include <string_view>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class ParticleEffect;

class MainMenuAnimation : public Script {
  public:
    bool collided = false;     // the craft has reached the "Resupply" trigger
    int triggertop = 0;        // stays 0
    Ref<ParticleEffect> top1;  // (scene) top thruster effects
    Ref<ParticleEffect> top2;
    Ref<ParticleEffect> bottom1;  // (scene) bottom thruster effects
    Ref<ParticleEffect> bottom2;
    Ref<AudioSource> topaudio;  // (scene) thruster sounds
    Ref<AudioSource> bottomaudio;
    ObjectHandle stationsprite;  // (scene) the docked station picture, shown on docking

    // World units per second along the craft's up direction before the "Resupply" contact.
    static constexpr float kSpeed = 1.0f;
    // How long a thruster burst lasts, seconds.
    static constexpr double kBurstSeconds = 0.2;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

    // Delayed calls ending the thruster bursts.
    void BottomOff();
    void TopOff();

  private:
    void Fire(const Ref<ParticleEffect>& a, const Ref<ParticleEffect>& b,
              const Ref<AudioSource>& sound, bool on, std::string_view what);
};

}  // namespace oy
