#include "platform/audio/AudioMixer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>
#define OY_QUIET_STDERR 1
#endif

#include "platform/DebugLog.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace oy {
namespace {

static_assert(AudioMixer::kSampleRate == AudioClip::kSampleRate, "clips play at the mixer's rate");

// The audio thread follows the game's cursor loosely: a drift up to this is left alone (the
// device pulls its blocks ahead of the frames), a larger one means the game stalled or jumped.
constexpr std::int64_t kFollowDrift = AudioMixer::kSampleRate * 15 / 100;
// Fades that keep starts and stops from clicking: per-sample steps of the voice's fade (0..1).
constexpr float kFadeInStep = 1.0f / 64;
constexpr float kFadeOutStep = 1.0f / 256;
// Far-side level of a fully panned sound.
constexpr float kPanDepth = 0.6f;
// The output passes unchanged up to this level and is bent softly into [-1, 1] above it.
constexpr float kKnee = 0.8f;

float Bend(float x) {
    const float a = std::fabs(x);
    if (a <= kKnee) return x;
    return std::copysign(kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee)), x);
}

float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1.0f) : 0.0f;  // NaN gives 0
}

// One playback as the game thread sees it at a snapshot: gains are volume times panning.
struct VoiceState {
    std::uint64_t id;
    const AudioClip* clip;
    std::int64_t cursor;
    float left, right;
    bool loop;
};

struct Snapshot {
    std::vector<VoiceState> voices;
    float master = 1;
};

// One playback as the audio thread renders it.
struct PlayingVoice {
    std::uint64_t id;
    const AudioClip* clip;
    std::int64_t cursor;
    float left, right;              // gains at the start of the next block
    float targetLeft, targetRight;  // gains at its end
    float fade;
    bool loop;
    bool releasing;  // left the snapshot: fading out
    bool done;       // a clip that reached its end
    bool seen;
};

}  // namespace

struct AudioMixer::Renderer {
    std::mutex mutex;
    Snapshot pending;  // guarded by the mutex
    bool hasPending = false;

    Snapshot building;  // game thread

    Snapshot incoming;  // audio thread from here on
    std::vector<PlayingVoice> voices;
    float master = 1;
    float targetMaster = 1;
    bool heardMaster = false;

    Renderer() {
        voices.reserve(128);
        incoming.voices.reserve(128);
        building.voices.reserve(128);
        pending.voices.reserve(128);
    }

    void Hand(Snapshot& snapshot) {
        std::lock_guard<std::mutex> lock(mutex);
        std::swap(pending, snapshot);
        hasPending = true;
    }

    void Receive();
    void Follow(PlayingVoice& voice, std::int64_t gameCursor) const;
    void Render(float* stereo, int frames);
};

void AudioMixer::Renderer::Receive() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!hasPending) return;
        std::swap(incoming, pending);
        hasPending = false;
    }
    for (PlayingVoice& voice : voices) voice.seen = false;
    for (const VoiceState& state : incoming.voices) {
        auto found = std::find_if(voices.begin(), voices.end(),
                                  [&](const PlayingVoice& v) { return v.id == state.id; });
        if (found != voices.end()) {
            found->seen = true;
            found->releasing = false;
            found->loop = state.loop;
            found->targetLeft = state.left;
            found->targetRight = state.right;
            if (!found->done) Follow(*found, state.cursor);
            continue;
        }
        // A new playback starts at the clip's beginning unless the game is well into it already
        // (the attack of a short sound is never cut off by the frame it was started in).
        std::int64_t cursor = state.cursor <= kFollowDrift ? 0 : state.cursor;
        cursor %= state.clip->SampleCount();
        voices.push_back({state.id, state.clip, cursor, state.left, state.right, state.left,
                          state.right, 0, state.loop, false, false, true});
    }
    for (PlayingVoice& voice : voices) {
        if (!voice.seen) voice.releasing = true;
    }
    targetMaster = incoming.master;
    if (!heardMaster) {
        master = targetMaster;
        heardMaster = true;
    }
}

void AudioMixer::Renderer::Follow(PlayingVoice& voice, std::int64_t gameCursor) const {
    const std::int64_t length = voice.clip->SampleCount();
    std::int64_t drift = gameCursor - voice.cursor;
    if (voice.loop) {
        drift = ((drift % length) + length) % length;
        if (drift > length / 2) drift -= length;
    }
    if (drift > kFollowDrift || drift < -kFollowDrift) voice.cursor = gameCursor % length;
}

void AudioMixer::Renderer::Render(float* stereo, int frames) {
    std::fill(stereo, stereo + static_cast<std::ptrdiff_t>(frames) * kChannels, 0.0f);
    const float perFrame = 1.0f / static_cast<float>(frames);
    for (PlayingVoice& voice : voices) {
        const float* samples = voice.clip->Samples().data();
        const std::int64_t length = voice.clip->SampleCount();
        const float stepLeft = (voice.targetLeft - voice.left) * perFrame;
        const float stepRight = (voice.targetRight - voice.right) * perFrame;
        for (int frame = 0; frame < frames && !voice.done; ++frame) {
            if (voice.releasing) {
                voice.fade -= kFadeOutStep;
                if (voice.fade <= 0) break;
            } else if (voice.fade < 1) {
                voice.fade = std::fmin(1.0f, voice.fade + kFadeInStep);
            }
            const float k = static_cast<float>(frame + 1);
            const float sample = samples[voice.cursor] * voice.fade;
            stereo[2 * frame] += sample * (voice.left + stepLeft * k);
            stereo[2 * frame + 1] += sample * (voice.right + stepRight * k);
            if (++voice.cursor >= length) {
                if (voice.loop) {
                    voice.cursor = 0;
                } else {
                    voice.done = true;
                }
            }
        }
        voice.left = voice.targetLeft;
        voice.right = voice.targetRight;
    }
    std::erase_if(voices,
                  [](const PlayingVoice& v) { return v.releasing && (v.fade <= 0 || v.done); });

    const float masterStep = (targetMaster - master) * perFrame;
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = master + masterStep * static_cast<float>(frame + 1);
        stereo[2 * frame] = Bend(stereo[2 * frame] * gain);
        stereo[2 * frame + 1] = Bend(stereo[2 * frame + 1] * gain);
    }
    master = targetMaster;
}

namespace {

void SDLCALL FillDeviceBuffer(void* mixer, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(AudioMixer::kChannels * sizeof(float));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

// The sound libraries under SDL (ALSA above all) write their own lines to standard error when
// they find no device; the game says it once in its own words instead. These two keep their
// lines off the terminal while the device is looked for: standard error goes to /dev/null and
// comes back after. Elsewhere they do nothing.
int SilenceStandardError() {
#ifdef OY_QUIET_STDERR
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
    return saved;
#else
    return -1;
#endif
}

void RestoreStandardError(int saved) {
#ifdef OY_QUIET_STDERR
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
#else
    (void)saved;
#endif
}

AudioMixer* gInstalled = nullptr;
std::uint64_t gLastVoiceId = 0;

}  // namespace

AudioMixer::AudioMixer() : renderer_(std::make_unique<Renderer>()) {
    sources_.reserve(64);
    oneShots_.reserve(32);
}

AudioMixer::~AudioMixer() {
    CloseDevice();
    for (AudioSource* source : sources_) source->mixer_ = nullptr;
    if (gInstalled == this) gInstalled = nullptr;
}

bool AudioMixer::OpenDevice() {
    if (device_ != 0) return true;
    const int savedError = SilenceStandardError();
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("SDL's audio did not start (") + SDL_GetError() + ")";
    } else {
        SDL_AudioSpec want{};
        want.freq = kSampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = 1024;  // about 23 ms per block
        want.callback = &FillDeviceBuffer;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the hardware wants.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ == 0) {
            problem = std::string("no sound device opened (") + SDL_GetError() + ")";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    RestoreStandardError(savedError);
    if (device_ == 0) {
        DebugLog::Write("No sound: " + problem +
                        "; the game runs silent. SDL_AUDIODRIVER picks another driver.");
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioMixer::CloseDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
}

void AudioMixer::SetListener(Vec2 position) {
    listener_ = position;
    hasListener_ = true;
}

bool AudioMixer::PlayOneShotAt(std::string_view clipName, Vec3 position, float volume) {
    const AudioClip* clip = ClipLibrary::Shared().Find(clipName);
    if (!clip) {
        DebugLog::Write("No sound clip named \"" + std::string(clipName) +
                        "\" to play once; see ClipLibrary for the names.");
        return false;
    }
    return PlayOneShotAt(*clip, position, volume);
}

bool AudioMixer::PlayOneShotAt(const AudioClip& clip, Vec3 position, float volume) {
    if (clip.SampleCount() == 0) return false;
    oneShots_.push_back({&clip, position.XY(), Clamp01(volume), 0, NewVoiceId()});
    return true;
}

void AudioMixer::StopAll() {
    for (AudioSource* source : sources_) source->Stop();
    oneShots_.clear();
    Publish();  // heard at once, not only after the next frame
}

void AudioMixer::Advance(double seconds, Moving moving) {
    if (seconds > 0) {
        owedSamples_ += seconds * kSampleRate;
        const auto samples = static_cast<std::int64_t>(std::llround(owedSamples_));
        owedSamples_ -= static_cast<double>(samples);
        const bool every = moving == Moving::EverySound;
        for (AudioSource* source : sources_) {
            if (every || source->playsWhilePaused_) source->Advance(samples);
        }
        if (every) {
            for (OneShot& shot : oneShots_) shot.cursor += samples;
            std::erase_if(oneShots_, [](const OneShot& shot) {
                return shot.cursor >= shot.clip->SampleCount();
            });
        }
    }
    Publish();
}

void AudioMixer::Mix(float* stereo, int frames) {
    if (frames <= 0) return;
    renderer_->Receive();
    renderer_->Render(stereo, frames);
}

void AudioMixer::PanGains(Vec2 position, float& left, float& right) const {
    left = right = 1;
    if (!hasListener_) return;
    const float pan = std::clamp((position.x - listener_.x) / kPanDistance, -1.0f, 1.0f);
    if (pan > 0) left = 1 - kPanDepth * pan;
    if (pan < 0) right = 1 + kPanDepth * pan;
}

void AudioMixer::Publish() {
    Snapshot& snapshot = renderer_->building;
    snapshot.voices.clear();
    snapshot.master = master_;
    float left, right;
    for (const AudioSource* source : sources_) {
        if (!source->playing_ || !source->clip_ || source->clip_->SampleCount() == 0) continue;
        if (paused_ && !source->playsWhilePaused_) continue;
        PanGains(source->Position(), left, right);
        snapshot.voices.push_back({source->voice_, source->clip_, source->cursor_,
                                   left * source->volume_, right * source->volume_, source->loop_});
    }
    for (const OneShot& shot : oneShots_) {
        if (paused_) break;
        PanGains(shot.position, left, right);
        snapshot.voices.push_back(
            {shot.voice, shot.clip, shot.cursor, left * shot.volume, right * shot.volume, false});
    }
    renderer_->Hand(snapshot);
}

void AudioMixer::Register(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioMixer::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

std::uint64_t AudioMixer::NewVoiceId() {
    return ++gLastVoiceId;
}

AudioMixer& AudioMixer::Shared() {
    static AudioMixer silent;
    return gInstalled ? *gInstalled : silent;
}

void AudioMixer::InstallShared(AudioMixer* mixer) {
    gInstalled = mixer;
}

}  // namespace oy
