/*
 * Derives every lamp's state from one clock wrapped to the period, so the lamps cannot drift
 * apart.
 */
#include "scenery/BlinkingLights.hpp"

#include <cmath>

#include "platform/SceneObject.hpp"

namespace oy {

void BlinkingLights::OnActivate() {
    time_ = 0;
    Light();
}

void BlinkingLights::OnFrame() {
    time_ = std::fmod(time_ + FrameDelta(), kPeriod);
    Light();
}

void BlinkingLights::Light() {
    for (const Lamp& lamp : lamps) {
        // Adding kPeriod keeps a lamp with a later offset from going negative: time 0.1 and offset
        // 1.9 give 0.2, still lit.
        const float into = std::fmod(time_ - lamp.offset + kPeriod, kPeriod);
        Show(lamp.lamp, into < kOn, "lamp");
    }
}

}  // namespace oy
