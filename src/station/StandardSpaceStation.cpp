/*
 * Turns the station's centre by elapsed frame time and repeats its ambient sound through a call
 * that schedules itself.
 */
#include "station/StandardSpaceStation.hpp"

#include "platform/audio/AudioMixer.hpp"

namespace oy {

void StandardSpaceStation::OnStart() {
    AudioFX();
}

void StandardSpaceStation::OnFrame() {
    if (SceneObject* turning = Need(centre, "centre")) {
        turning->transform.Rotate(kTurnRate * FrameDelta());
    }
}

void StandardSpaceStation::AudioFX() {
    // Scheduled ahead of the clip check, so an empty audiofx skips the sound but not the repeat.
    Schedule("AudioFX", kAudioRepeat, &StandardSpaceStation::AudioFX);
    if (Needs(!audiofx.empty(), "audiofx")) {
        AudioMixer::Shared().PlayOneShotAt(audiofx, OwnTransform().Position(), kAudioVolume);
    }
}

}  // namespace oy
