#pragma once
// A resupply craft rising into a station dock. It climbs along its own up axis at 1 unit a
// second, half that once it has met the braking trigger (tag "Resupply"), where its top
// thrusters fire for 0.2 s (on every such contact); at start its bottom thrusters fire for
// 0.2 s. Reaching the dock (tag "StationDock") it clears the bay value its name stands for
// ("Resupply1" to "Resupply6" clear `stated1` to `stated6`) and is destroyed.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class ParticleEffect;

class DroneResupply : public Script {
  public:
    bool collided = false;  // met the braking trigger
    int triggertop = 0;     // never changed: the top thrusters fire on every braking contact
    // Scene-supplied: the top and bottom thrusters.
    Ref<ParticleEffect> top1;
    Ref<ParticleEffect> top2;
    Ref<ParticleEffect> bottom1;
    Ref<ParticleEffect> bottom2;
    Ref<AudioSource> topaudio;
    Ref<AudioSource> bottomaudio;

    static constexpr float kClimb = 1;  // units a second
    static constexpr double kBurst = 0.2;

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

    void TopOff();
    void BottomOff();

  private:
    void Fire(const Ref<ParticleEffect>& a, const Ref<ParticleEffect>& b,
              const Ref<AudioSource>& sound, bool on);
};

}  // namespace oy
