#pragma once
// A trigger on the station's structure: a payload the drone carries (tag "Payload_Collider" or
// "Payload") striking it damages the drone by the drone's published speed, ax and ay its
// components' sizes: 1 point when either is at most 1, 3 when both are above 1 and at most 3,
// 10 (catastrophic) when both are above 1 and either above 3. Every strike sounds `boink`.

#include <string_view>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;

class StandardStationCollider : public GameScript {
  public:
    Ref<AudioSource> boink;  // scene-supplied

    static constexpr float kBoinkVolume = 0.15f;

    struct Strike {
        int damage;
        std::string_view line;  // on the CommandModUpdate channel
    };
    // The damage of a strike at the published velocity (vx, vy).
    static Strike StrikeAt(float vx, float vy);

    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
