#pragma once
// A sound that belongs to a scene object: a clip played at a volume (0..1), once or looping,
// heard from the object's 2D position. Sources register with the shared AudioMixer when they are
// attached and leave it when their object is destroyed (a scene unload destroys them all).
//
// Time: playback moves on in simulated time, on the game thread, when the loop calls
// AudioMixer::Advance once per frame; IsPlaying() and PlaybackTime() therefore read the same in a
// headless run and in the window. A clip that does not loop stops by itself at its end.
//
// Enabled flag and activity: a source plays only while it is enabled and its object is active.
// Disabling it, or deactivating its object, stops it; Play() on such a source does nothing.
// Enabling it again does not restart it by itself, unless play-on-enable is set: then it plays
// (from the start) whenever it becomes live, that is on SetEnabled(true) of a disabled source,
// on its object becoming active, or when it is set up live (SetPlayOnEnable(true) or SetClip on
// an enabled source of an active object). The game switches its looping sounds (engines,
// thrusters, the gear motor) on and off this way: a looping source with play-on-enable,
// enabled and disabled.

#include <cstdint>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace oy {

class AudioClip;
class AudioMixer;

class AudioSource : public Component {
  public:
    AudioSource() = default;
    // A clip from the shared ClipLibrary by name.
    explicit AudioSource(std::string_view clipName, float volume = 1, bool loop = false);
    ~AudioSource() override;

    // The clip, volume and looping. Changing the clip stops the source. A clip given by pointer
    // must outlive its playback (the library's clips live for the whole program); an unknown name
    // leaves no clip and says so on the debug log.
    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip);
    void SetClip(std::string_view clipName);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }

    // Playing. Play() starts the clip from its beginning (again, if it was playing already).
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Seconds into the clip while playing, 0 otherwise.
    double PlaybackTime() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool PlayOnEnable() const { return playOnEnable_; }
    void SetPlayOnEnable(bool playOnEnable);

    // An interface sound (a button's beep) goes on playing, and is heard, while the game is
    // paused; every other sound stands still and is silent then (see AudioMixer::SetPaused).
    bool PlaysWhilePaused() const { return playsWhilePaused_; }
    void SetPlaysWhilePaused(bool plays) { playsWhilePaused_ = plays; }

    // Where the sound comes from: the object's world position.
    Vec2 Position() const;

  protected:
    void OnAttached() override;
    void OnOwnerActiveChanged(bool active) override;
    void OnOwnerDestroying() override { Stop(); }

  private:
    friend class AudioMixer;
    // Enabled, on an active object, with a clip.
    bool IsLive() const;
    void PlayIfWanted();
    // The mixer's step: moves playback on by a number of samples.
    void Advance(std::int64_t samples);

    AudioMixer* mixer_ = nullptr;  // cleared by the mixer if it goes first
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool loop_ = false;
    bool enabled_ = true;
    bool playOnEnable_ = false;
    bool playsWhilePaused_ = false;
    bool playing_ = false;
    bool attached_ = false;
    std::int64_t cursor_ = 0;  // samples into the clip
    std::uint64_t voice_ = 0;  // names this playback to the audio thread; new on every Play
};

}  // namespace oy
