#pragma once
// The lander's contact damage, judged by the lander's own body velocity (vx, vy). The launch
// track or a vehicle standing as scenery ("Track") costs 1 point, or 10 when vx or vy is beyond
// +-3; space junk ("Sat_Damage") 1 point, or 10 beyond +-8 sideways or +-3 up or down; a payload
// 2 points. Each hit writes its line on the Lander channel and plays the impact sound.

#include "moon/MoonCraftScript.hpp"

namespace oy {

class PhysicsBody;

class StandardLanderCollission : public MoonCraftScript {
  public:
    Ref<PhysicsBody> rb2d;  // the lander's body, taken on start

    static constexpr float kTrackHard = 3;
    static constexpr float kJunkHardSideways = 8;
    static constexpr float kJunkHardUpDown = 3;
    static constexpr int kTouch = 1;    // a gentle touch of the track or of junk
    static constexpr int kPayload = 2;  // a payload, at any speed

    void OnStart() override;
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
