#pragma once
// The finished station's decoration: its centre turns slowly clockwise about the screen axis
// and its ambient sound plays at the station every kAudioRepeat seconds from the scene start.
// Units: degrees per second, seconds, volume 0..1.

#include <string>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StandardSpaceStation : public Script {
  public:
    // Scene-supplied: the part that turns, and the ambient sound's clip name.
    ObjectHandle centre;
    std::string audiofx;

    static constexpr float kTurnRate = -5;       // degrees per second, clockwise
    static constexpr double kAudioRepeat = 10;   // seconds between two plays
    static constexpr float kAudioVolume = 0.2f;  // a background hum under the game's sounds

    void OnStart() override;
    void OnFrame() override;

  private:
    // Plays the sound once and schedules itself again.
    void AudioFX();
};

}  // namespace oy
