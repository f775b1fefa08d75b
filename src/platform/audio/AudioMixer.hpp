#pragma once
// The sound service: it keeps every registered AudioSource and every one-shot sound, moves their
// playback on in simulated time, and mixes what plays into the audio device (stereo, 32-bit
// float, 44100 frames per second).
//
// Two threads, two jobs. The game thread owns what plays: the loop calls Advance(seconds) once
// per frame, which moves every playback on, ends the one-shots and non-looping sources that
// reached their end, and hands a snapshot of what plays to the audio thread. Game decisions
// ("is the warning still playing?") read only this state, so a headless run and a windowed run
// decide alike. The audio thread only renders: Mix() plays each snapshot voice from its own
// cursor (it follows the game's cursor and jumps to it only when they drift apart by more than
// 0.15 s), fading voices in and out over a few milliseconds so that starts and stops do not click.
// The audio thread hears the state as of the last Advance.
//
// Levels: a voice's volume (0..1) times the master volume (0..1, the options page's setting);
// the sum passes unchanged below 0.8 and is bent softly into [-1, 1] above. Panning: with a
// listener set (the camera's position), a sound 40 world units or more to one side plays at 40 %
// in the far ear; without one every sound is centred.
//
// Pause: see SetPaused; the loop pauses the mixer whenever the game is paused.
//
// Silent mode: until OpenDevice() succeeds (a headless run never opens one) the mixer simply has
// no device; every call works the same and nothing is heard. Tests call Mix() directly.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Math.hpp"

namespace oy {

class AudioClip;
class AudioSource;

class AudioMixer {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    // Distance to one side, in world units, at which a sound is panned fully.
    static constexpr float kPanDistance = 40;

    AudioMixer();
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // The audio device. OpenDevice() returns false, says why on the debug log and leaves the
    // mixer silent when no device opens. Closing waits for the audio thread to finish its block.
    bool OpenDevice();
    void CloseDevice();
    bool HasDevice() const { return device_ != 0; }

    // Master volume 0..1 (clamped) and the listener's position for panning.
    void SetMasterVolume(float volume);
    float MasterVolume() const { return master_; }
    void SetListener(Vec2 position);
    void ClearListener() { hasListener_ = false; }

    // A clip played once at a point, at a volume 0..1; it ends by itself. A clip by name comes
    // from the shared ClipLibrary (an unknown name is logged and plays nothing: false); a clip by
    // reference must outlive its playback.
    bool PlayOneShotAt(std::string_view clipName, Vec3 position, float volume = 1);
    bool PlayOneShotAt(const AudioClip& clip, Vec3 position, float volume = 1);
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }
    int SourceCount() const { return static_cast<int>(sources_.size()); }

    // Stops every one-shot and every source, heard at once. Call it when a scene is unloaded,
    // before the next one is built (a source on a destroyed object leaves by itself; one-shots
    // belong to no object).
    void StopAll();

    // The game thread's step, once per frame: playback moves on by this much simulated time.
    // A frame in which the game stood still moves on only the sources that play while paused.
    enum class Moving { EverySound, SoundsWhilePaused };
    void Advance(double seconds, Moving moving = Moving::EverySound);

    // Paused: only the sources that play while paused are heard; every other sound fades out
    // and, once resumed, goes on from where its playback stood. One-shots stand still too.
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsPaused() const { return paused_; }

    // Renders the next `frames` stereo frames (interleaved left, right) of the last snapshot.
    // The device's callback calls it on the audio thread; tests call it when no device is open.
    void Mix(float* stereo, int frames);

    // The mixer the game's sources and scripts use; a silent one until the program installs its
    // own (do so before building a scene: a source stays with the mixer it registered with).
    // Installing nullptr goes back to the silent one.
    static AudioMixer& Shared();
    static void InstallShared(AudioMixer* mixer);

  private:
    friend class AudioSource;
    struct OneShot {
        const AudioClip* clip;
        Vec2 position;
        float volume;
        std::int64_t cursor;
        std::uint64_t voice;
    };
    struct Renderer;  // the audio thread's side

    void Register(AudioSource& source);
    void Unregister(AudioSource& source);
    static std::uint64_t NewVoiceId();
    // Left and right gains for a sound at this position.
    void PanGains(Vec2 position, float& left, float& right) const;
    void Publish();

    std::vector<AudioSource*> sources_;
    std::vector<OneShot> oneShots_;
    float master_ = 1;
    Vec2 listener_;
    bool hasListener_ = false;
    bool paused_ = false;
    double owedSamples_ = 0;  // the fraction of a sample that Advance still owes
    std::unique_ptr<Renderer> renderer_;
    std::uint32_t device_ = 0;
};

}  // namespace oy
