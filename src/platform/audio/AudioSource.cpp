/*
 * Keeps the game thread's playback state for one sound: whether it plays and how many samples in
 * it is. Attachment, a new clip, enabling and the owner's activation all go through PlayIfWanted,
 * and Play does nothing unless IsLive holds. The mixer moves the cursor with Advance, then reads
 * the state for its snapshot.
 */
#include "platform/audio/AudioSource.hpp"

#include <string>

#include "platform/DebugLog.hpp"
#include "platform/SceneObject.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace oy {

AudioSource::AudioSource(std::string_view clipName, float volume, bool loop) : loop_(loop) {
    SetClip(clipName);
    SetVolume(volume);
}

AudioSource::~AudioSource() {
    if (mixer_) mixer_->Unregister(*this);
}

void AudioSource::OnAttached() {
    attached_ = true;
    mixer_ = &AudioMixer::Shared();
    mixer_->Register(*this);
    PlayIfWanted();
}

void AudioSource::SetClip(const AudioClip* clip) {
    // Setting the same clip again leaves a running playback undisturbed.
    if (clip == clip_) return;
    Stop();
    clip_ = clip;
    PlayIfWanted();
}

void AudioSource::SetClip(std::string_view clipName) {
    const AudioClip* clip = ClipLibrary::Shared().Find(clipName);
    if (!clip) {
        DebugLog::Write("No sound clip named \"" + std::string(clipName) +
                        "\"; the audio source stays silent (see ClipLibrary for the names).");
    }
    SetClip(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? (volume < 1 ? volume : 1.0f) : 0.0f;  // NaN gives 0
}

void AudioSource::Play() {
    if (!IsLive()) return;
    playing_ = true;
    cursor_ = 0;
    // With a new id the audio thread fades the old voice out and starts another, so a replay
    // begins afresh instead of continuing the old voice.
    voice_ = AudioMixer::NewVoiceId();
}

void AudioSource::Stop() {
    playing_ = false;
    cursor_ = 0;
}

double AudioSource::PlaybackTime() const {
    return playing_ ? static_cast<double>(cursor_) / AudioClip::kSampleRate : 0.0;
}

void AudioSource::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled_) {
        PlayIfWanted();
    } else {
        Stop();
    }
}

void AudioSource::SetPlayOnEnable(bool playOnEnable) {
    playOnEnable_ = playOnEnable;
    PlayIfWanted();
}

Vec2 AudioSource::Position() const {
    return Owner().transform.Position().XY();
}

void AudioSource::OnOwnerActiveChanged(bool active) {
    if (active) {
        PlayIfWanted();
    } else {
        Stop();
    }
}

bool AudioSource::IsLive() const {
    // Owner() is set once the source is attached; before that nothing is live.
    return enabled_ && clip_ && attached_ && Owner().IsActive();
}

void AudioSource::PlayIfWanted() {
    // The playing_ check keeps repeated triggers from restarting a sound midway.
    if (playOnEnable_ && !playing_) Play();
}

void AudioSource::Advance(std::int64_t samples) {
    if (!playing_ || !clip_) return;
    const std::int64_t length = clip_->SampleCount();
    cursor_ += samples;
    if (cursor_ < length) return;
    // The overshoot is kept so a loop stays in time: at length 1000, cursor 990 plus 735 samples
    // gives 1725, which wraps to 725. An empty clip stops instead, avoiding a modulo by zero.
    if (loop_ && length > 0) {
        cursor_ %= length;
    } else {
        Stop();
    }
}

}  // namespace oy
