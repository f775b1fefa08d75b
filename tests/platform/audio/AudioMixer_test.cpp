/*
 * Renders audio into plain buffers and checks the samples, so that fades, panning, volume and
 * cursor handling are tested without a sound card. Game time moves only through Advance, and Mix
 * is called by hand in place of the audio thread. After a sound is started or a setting changed, a
 * test calls Advance, with 0 where no time should pass, and then Mix. Tests with an AudioSource
 * first install their mixer as the shared one. The last two tests open a device through SDL,
 * choosing its driver by an environment variable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/DebugLog.hpp"
#include "platform/Scene.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/audio/ClipLibrary.hpp"

namespace oy {
namespace {

using Buffer = std::vector<float>;

// Left samples sit at even indices and right ones at odd, so frame 255 is found at 510 and 511.
Buffer MixFrames(AudioMixer& mixer, int frames) {
    Buffer out(static_cast<std::size_t>(frames) * 2, -7.0f);  // Mix must overwrite every value
    mixer.Mix(out.data(), frames);
    return out;
}

// The start index counts single samples, not frames: to skip n frames pass 2 * n. A start at or
// past the end gives 0.
float Largest(const Buffer& b, std::size_t from = 0) {
    float largest = 0;
    for (std::size_t i = from; i < b.size(); ++i) largest = std::fmax(largest, std::fabs(b[i]));
    return largest;
}

// A clip whose samples tell where playback is: sample i is 0.5 * i / length.
AudioClip Ramp(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(AudioClip::SamplesFor(seconds)));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = 0.5f * static_cast<float>(i) / static_cast<float>(samples.size());
    }
    return AudioClip("Ramp", std::move(samples), true);
}

// Keeps the shared mixer pointed at a test's own for as long as a scene of the test lives.
struct Installed {
    // Declare it after the mixer and before the scene. Destruction runs in reverse, so the scene
    // goes while the mixer is still installed, and the pointer is cleared before the mixer dies.
    explicit Installed(AudioMixer& mixer) { AudioMixer::InstallShared(&mixer); }
    ~Installed() { AudioMixer::InstallShared(nullptr); }
};

// Two blocks of the alarm, played by a source or as a one-shot, at these volumes.
Buffer RenderAlarm(bool oneShot, float volume, float master) {
    AudioMixer mixer;
    Installed installed(mixer);
    Scene scene("Mix");
    // Set before the first block is mixed, because a later change glides across a block and would
    // spoil the comparison sample by sample.
    mixer.SetMasterVolume(master);
    if (oneShot) {
        // No listener is set, so the position does not pan the sound and both channels stay equal
        // to a centred one.
        mixer.PlayOneShotAt("Alarm", {3, 4, 0}, volume);
    } else {
        AudioSource& source = scene.CreateObject("alarm").Add<AudioSource>("Alarm", volume, true);
        source.Play();
    }
    mixer.Advance(Clock::kFrameDelta);
    Buffer out = MixFrames(mixer, 1024);
    const Buffer second = MixFrames(mixer, 1024);
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

TEST(AudioMixer, VolumeAndMasterVolumeScaleTheMix) {
    struct Case {
        float volume, master, factor;
    };
    const Case cases[] = {
        {0.5f, 1, 0.5f}, {1, 0.25f, 0.25f}, {0.5f, 0.5f, 0.25f}, {0, 1, 0}, {1, 0, 0}};
    for (bool oneShot : {false, true}) {
        const Buffer full = RenderAlarm(oneShot, 1, 1);
        // If the reference were silent, every scaled comparison would pass as 0 against 0.
        ASSERT_GT(Largest(full), 0.3f);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "one-shot " << oneShot << ", volume " << c.volume
                                            << ", master " << c.master);
            const Buffer scaled = RenderAlarm(oneShot, c.volume, c.master);
            ASSERT_EQ(scaled.size(), full.size());
            for (std::size_t i = 0; i < full.size(); ++i) {
                ASSERT_NEAR(scaled[i], full[i] * c.factor, 1e-6f) << "at " << i;
            }
        }
    }
}

TEST(AudioMixer, MasterVolumeChangeGlidesAcrossABlock) {
    AudioMixer mixer;
    // Long enough to outlast both blocks, so the clip's end cannot be mistaken for a change of
    // level.
    const AudioClip level("Level", std::vector<float>(44100, 0.5f));
    mixer.PlayOneShotAt(level, {}, 1);
    mixer.Advance(0);
    MixFrames(mixer, 256);
    mixer.SetMasterVolume(0.2f);
    mixer.Advance(0);
    const Buffer out = MixFrames(mixer, 256);
    // The glide is finished by the end of the block: 0.5 * 0.2 = 0.1.
    EXPECT_NEAR(out.back(), 0.1f, 1e-5f);
    // Two indices apart is the same channel one frame earlier. An even glide from 0.5 to 0.1 over
    // 256 frames moves about 0.0016 a frame, while a sudden switch would jump by 0.4.
    for (std::size_t i = 2; i < out.size(); ++i) EXPECT_LE(std::fabs(out[i] - out[i - 2]), 0.01f);
}

TEST(AudioMixer, OneShotsEndByThemselves) {
    AudioMixer mixer;
    const AudioClip& beep = *ClipLibrary::Shared().Find("Beep");
    ASSERT_TRUE(mixer.PlayOneShotAt("Beep", {0, 0, 0}, 1));
    ASSERT_TRUE(mixer.PlayOneShotAt(beep, {5, 0, 0}, 0.5f));
    EXPECT_EQ(mixer.OneShotCount(), 2);
    // Both one-shots count as playing until game time reaches the clip's full length; the next
    // 0.01 completes it. No Mix is needed for them to end.
    mixer.Advance(beep.Length() - 0.01);
    EXPECT_EQ(mixer.OneShotCount(), 2);
    mixer.Advance(0.01);
    EXPECT_EQ(mixer.OneShotCount(), 0);

    // The audio thread plays a beep through to its end and then falls silent.
    mixer.PlayOneShotAt(beep, {}, 1);
    mixer.Advance(Clock::kFrameDelta);
    // Playback starts at the first sample although a frame of game time has passed, so the beep
    // fills SampleCount frames and the extra 512 must be silent.
    const Buffer out = MixFrames(mixer, static_cast<int>(beep.SampleCount()) + 512);
    EXPECT_GT(Largest(out), 0.3f);
    EXPECT_EQ(Largest(out, static_cast<std::size_t>(beep.SampleCount()) * 2), 0);
}

TEST(AudioMixer, UnknownOneShotIsRefusedAndLogged) {
    // The log is shared by the whole program, so an entry left by an earlier test could satisfy
    // the check below.
    DebugLog::Clear();
    AudioMixer mixer;
    EXPECT_FALSE(mixer.PlayOneShotAt("Kaboom", {}, 1));
    EXPECT_EQ(mixer.OneShotCount(), 0);
    EXPECT_TRUE(DebugLog::Contains("Kaboom"));
}

TEST(AudioMixer, PanningFollowsTheListener) {
    struct Case {
        std::optional<Vec2> listener;
        float x;
        float left, right;
    };
    const float d = AudioMixer::kPanDistance;
    // The channel away from the sound loses 0.6 * distance / d, with the distance capped at d; the
    // nearer one stays at 1. At d / 2 that is 1 - 0.3 = 0.7, and at 10 * d still 0.4. Only the x
    // distance counts: a listener at y = 50 changes nothing.
    const Case cases[] = {
        {std::nullopt, 500, 1, 1},  // no listener: centred
        {Vec2{0, 0}, 0, 1, 1},
        {Vec2{0, 0}, d / 2, 0.7f, 1},
        {Vec2{0, 0}, d, 0.4f, 1},
        {Vec2{0, 0}, 10 * d, 0.4f, 1},
        {Vec2{100, 50}, 100 - d / 2, 1, 0.7f},
        {Vec2{100, 50}, 100 - 3 * d, 1, 0.4f},
    };
    const AudioClip level("Level", std::vector<float>(4410, 0.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        AudioMixer mixer;
        if (c.listener) mixer.SetListener(*c.listener);
        mixer.PlayOneShotAt(level, {c.x, 0, 0}, 1);
        mixer.Advance(0);
        const Buffer out = MixFrames(mixer, 256);  // past the fade-in
        EXPECT_NEAR(out[510], 0.5f * c.left, 1e-5f);
        EXPECT_NEAR(out[511], 0.5f * c.right, 1e-5f);
    }
}

TEST(AudioMixer, AudioThreadFollowsTheGameCursorOnlyWhenFarApart) {
    AudioMixer mixer;
    Installed installed(mixer);
    Scene scene("Follow");
    // Longer than the 1.13 seconds the game advances in all, so the loop never wraps and each
    // sample value names one cursor.
    const AudioClip ramp = Ramp(2.0);
    const auto length = static_cast<float>(ramp.SampleCount());
    // Inverts the ramp: in a clip of 1000 samples, number 250 holds 0.125, and 0.125 / 0.5 * 1000
    // gives 250 again.
    auto heardAt = [&](const Buffer& out, int frame) {  // the cursor a left sample came from
        return out[static_cast<std::size_t>(frame) * 2] / 0.5f * length;
    };
    AudioSource& source = scene.CreateObject("ramp").Add<AudioSource>();
    source.SetClip(&ramp);
    source.SetLoop(true);
    source.Play();

    // Started in this frame: heard from its very beginning, not from where the frame left it.
    mixer.Advance(Clock::kFrameDelta);
    Buffer out = MixFrames(mixer, 128);
    EXPECT_NEAR(heardAt(out, 100), 100, 0.5f);

    // A small drift (the device runs ahead or behind by a block or two) is left alone ...
    mixer.Advance(0.1);
    out = MixFrames(mixer, 128);
    // 128 is just where the previous block ended, so playback went on without a jump.
    EXPECT_NEAR(heardAt(out, 0), 128, 0.5f);

    // ... a large one (the game stalled or jumped) is caught up with.
    mixer.Advance(1.0);
    out = MixFrames(mixer, 128);
    // The sum of the three Advance calls, the first being one frame of 1/30 second.
    const float game = static_cast<float>(AudioClip::SamplesFor(1.0 / 30 + 0.1 + 1.0));
    EXPECT_NEAR(heardAt(out, 0), game, 2.0f);
}

TEST(AudioMixer, StopsFadeOutWithoutAClick) {
    AudioMixer mixer;
    Installed installed(mixer);
    Scene scene("Fade");
    const AudioClip level("Level", std::vector<float>(44100, 0.5f), true);
    AudioSource& source = scene.CreateObject("hum").Add<AudioSource>();
    source.SetClip(&level);
    source.SetLoop(true);
    source.Play();
    mixer.Advance(0);
    Buffer out = MixFrames(mixer, 512);
    EXPECT_LE(std::fabs(out[0]), 0.05f);  // faded in, not switched on
    EXPECT_NEAR(out.back(), 0.5f, 1e-6f);

    source.Stop();
    mixer.Advance(0);
    const Buffer after = MixFrames(mixer, 512);
    out.insert(out.end(), after.begin(), after.end());  // the step between the blocks counts too
    // Going from 0.5 to silence in steps of at most 0.01 takes at least 50 frames, so an abrupt
    // stop fails here.
    for (std::size_t i = 2; i < out.size(); ++i) ASSERT_LE(std::fabs(out[i] - out[i - 2]), 0.01f);
    EXPECT_EQ(out.back(), 0);
}

TEST(AudioMixer, StopAllSilencesOneShotsAndSources) {
    AudioMixer mixer;
    Installed installed(mixer);
    Scene scene("Stop");
    AudioSource& source = scene.CreateObject("engine").Add<AudioSource>("EngineRumble", 1, true);
    source.Play();
    mixer.PlayOneShotAt("Separation", {}, 1);
    mixer.Advance(Clock::kFrameDelta);
    EXPECT_GT(Largest(MixFrames(mixer, 512)), 0);

    mixer.StopAll();
    // The source itself must learn that it was stopped, not merely fall silent.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(mixer.OneShotCount(), 0);
    MixFrames(mixer, 512);  // fades out
    EXPECT_EQ(Largest(MixFrames(mixer, 512)), 0);
}

TEST(AudioMixer, LoudMixIsBentIntoFullScale) {
    AudioMixer mixer;
    const AudioClip level("Level", std::vector<float>(4410, 0.6f));
    // Six voices at 0.6 add up to 3.6, far beyond full scale.
    for (int i = 0; i < 6; ++i) mixer.PlayOneShotAt(level, {}, 1);
    mixer.Advance(0);
    const Buffer out = MixFrames(mixer, 512);
    EXPECT_LE(Largest(out), 1.0f);
    EXPECT_GT(out.back(), 0.95f);  // 3.6 is loud, not cut off at the knee
}

TEST(AudioMixer, SilentModeAcceptsEveryCall) {
    AudioMixer mixer;
    EXPECT_FALSE(mixer.HasDevice());
    struct Level {
        float set, read;
    };
    // Levels are held to 0..1, and NaN reads back as 0. NaN needs care because every ordering
    // comparison with it is false, so a plain range check can let it through.
    for (Level l : {Level{0.3f, 0.3f}, Level{1.5f, 1}, Level{-2, 0}, Level{NAN, 0}}) {
        mixer.SetMasterVolume(l.set);
        EXPECT_FLOAT_EQ(mixer.MasterVolume(), l.read);
    }
    mixer.SetListener({10, 20});
    mixer.ClearListener();
    EXPECT_TRUE(mixer.PlayOneShotAt("Clunk", {1, 2, 3}, 2.0f));
    mixer.Advance(-1);
    mixer.Advance(0);
    // With zero frames there is nothing to write, so a null buffer must be accepted.
    mixer.Mix(nullptr, 0);
    mixer.StopAll();
    mixer.CloseDevice();
    for (int i = 0; i < 30; ++i) mixer.Advance(Clock::kFrameDelta);
    EXPECT_EQ(mixer.OneShotCount(), 0);
}

// Runs a test body with SDL_AUDIODRIVER set, restoring it afterwards.
class AudioDriver {
  public:
    explicit AudioDriver(const char* driver) {
        // Copied into a string before setenv runs, since the pointer from getenv may not survive a
        // change to the environment.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (previous_) {
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }

  private:
    // Empty when the variable was not set at all, which is restored by unsetting it rather than by
    // setting an empty value.
    std::optional<std::string> previous_;
};

TEST(AudioMixer, NoDeviceLeavesTheMixerSilentAndWorking) {
    // SDL knows no driver of this name, so opening fails on any machine. Declared before the
    // mixer, so the old value returns only after the mixer is gone.
    AudioDriver driver("no-such-driver");
    DebugLog::Clear();
    AudioMixer mixer;
    EXPECT_FALSE(mixer.OpenDevice());
    EXPECT_FALSE(mixer.HasDevice());
    EXPECT_TRUE(DebugLog::Contains("No sound"));
    EXPECT_TRUE(mixer.PlayOneShotAt("Beep", {}, 1));
    // Game time alone ends the one-shot; no device or Mix call takes part.
    mixer.Advance(1);
    EXPECT_EQ(mixer.OneShotCount(), 0);
}

TEST(AudioMixer, DeviceOpensAndPlaysWhileTheGameAdvances) {
    // SDL's dummy driver accepts sound and discards it, so a device opens even where there is no
    // hardware.
    AudioDriver driver("dummy");
    AudioMixer mixer;
    Installed installed(mixer);
    ASSERT_TRUE(mixer.OpenDevice());
    EXPECT_TRUE(mixer.HasDevice());
    {
        // The inner block destroys the scene and its playing source while the device is still
        // open, so the mixer must cope with a source vanishing under a running audio thread.
        Scene scene("Device");
        AudioSource& source = scene.CreateObject("rotor").Add<AudioSource>("Rotor", 1, true);
        source.Play();
        // The audio thread renders while the game thread changes what plays.
        for (int i = 0; i < 60; ++i) {
            if (i % 10 == 0) mixer.PlayOneShotAt("Countdown", {}, 1);
            source.SetVolume(static_cast<float>(i % 7) / 7);
            mixer.Advance(Clock::kFrameDelta);
        }
        EXPECT_TRUE(source.IsPlaying());
    }
    mixer.Advance(Clock::kFrameDelta);
    mixer.CloseDevice();
    EXPECT_FALSE(mixer.HasDevice());
}

}  // namespace
}  // namespace oy
