#pragma once
// Navigation lamps that blink: each lamp is shown for kOn seconds once every kPeriod seconds, at
// its own offset in the period, so the lamps of the finished station flash in turn rather than
// all at once. Units: seconds of game time.

#include <vector>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class BlinkingLights : public Script {
  public:
    struct Lamp {
        ObjectHandle lamp;
        float offset;  // seconds into the period at which it lights
    };
    // Scene-supplied: the lamps and their offsets.
    std::vector<Lamp> lamps;

    // A flash of a third of a second every two seconds: the rhythm of aircraft anti-collision
    // lights, slow enough to read as a blink at 30 frames a second.
    static constexpr float kPeriod = 2.0f;
    static constexpr float kOn = 0.33f;

    void OnActivate() override;
    void OnFrame() override;

  private:
    void Light();

    float time_ = 0;
};

}  // namespace oy
