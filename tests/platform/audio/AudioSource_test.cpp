/*
 * Drives audio sources through playing, stopping, switching off, destruction and scene reloads,
 * and checks what each leaves behind in the mixer. Sources register with the mixer installed as
 * the shared one, so the fixture installs its own before a test makes any. Tests then move
 * playback with Advance and listen with Mix, so time passes only when a test says so. Removing a
 * source takes Destroy and then FlushDestroyed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Clock.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

namespace oy {
namespace {

// A scene whose sources register with a mixer of the test's own, and a half-second clip.
class AudioSourceTest : public ::testing::Test {
  protected:
    AudioSourceTest() { AudioMixer::InstallShared(&mixer); }
    // This body runs before the members are destroyed, so the shared pointer is cleared while the
    // mixer still exists.
    ~AudioSourceTest() override { AudioMixer::InstallShared(nullptr); }

    // Leaves the source stopped. Without an object each call makes a new one, so sources made in a
    // loop are independent.
    AudioSource& MakeSource(bool loop, SceneObject* object = nullptr) {
        if (!object) object = &scene.CreateObject("speaker");
        AudioSource& source = object->Add<AudioSource>();
        source.SetClip(&halfSecond);
        source.SetLoop(loop);
        return source;
    }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) mixer.Advance(Clock::kFrameDelta);
    }
    // Sum of absolute output samples over a block: zero means silent.
    float Loudness(int frames = 1024) {
        // Two samples a frame, one for each channel. Mixing also works off a pending fade-out, so
        // some tests call this only for that effect.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        mixer.Mix(out.data(), frames);
        float sum = 0;
        for (float s : out) sum += s > 0 ? s : -s;
        return sum;
    }

    // 22050 samples at 44100 a second last 0.5 s. The constant level has no zero samples, so a
    // playing source is audible from any position.
    AudioClip halfSecond{"Half", std::vector<float>(22050, 0.25f)};
    AudioMixer mixer;
    Scene scene{"AudioTest"};  // goes before the mixer and the clip
};

TEST_F(AudioSourceTest, ClipStopsAtItsEndInSimulatedTime) {
    // However the half second is cut into steps, the clip plays until it is over, then stops.
    struct Case {
        double step;
        int steps;
    };
    // Each step times its count gives 0.5 s, such as 15 / 30 or 5 * 0.1.
    for (Case c : {Case{1.0 / 30, 15}, Case{1.0 / 50, 25}, Case{0.5, 1}, Case{0.1, 5}}) {
        SCOPED_TRACE(c.step);
        AudioSource& source = MakeSource(false);
        source.Play();
        ASSERT_TRUE(source.IsPlaying());
        // Counting from 1 leaves the last step for the stop check below; the single 0.5 s step
        // skips this loop and is checked at time 0.
        for (int i = 1; i < c.steps; ++i) mixer.Advance(c.step);
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_NEAR(source.PlaybackTime(), c.step * (c.steps - 1), 1.0 / AudioClip::kSampleRate);
        mixer.Advance(c.step);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(source.PlaybackTime(), 0);
    }
}

TEST_F(AudioSourceTest, LoopingSourceKeepsPlayingAndPlayRestartsIt) {
    AudioSource& source = MakeSource(true);
    source.Play();
    RunFrames(36);  // 1.2 s: two rounds and a fifth
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.PlaybackTime(), 0.2, 1e-6);
    source.Play();
    EXPECT_EQ(source.PlaybackTime(), 0);
    source.Stop();
    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, DisabledSourceIsSilentAndRestartsOnEnableOnlyWithPlayOnEnable) {
    for (bool playOnEnable : {false, true}) {
        SCOPED_TRACE(playOnEnable);
        AudioSource& source = MakeSource(true);
        source.SetEnabled(false);
        source.SetPlayOnEnable(playOnEnable);
        // Play on a disabled source is dropped, not remembered: without play-on-enable, the later
        // enabling leaves it stopped.
        source.Play();
        EXPECT_FALSE(source.IsPlaying());
        RunFrames(3);
        EXPECT_EQ(Loudness(), 0);

        source.SetEnabled(true);
        EXPECT_EQ(source.IsPlaying(), playOnEnable);
        RunFrames(3);
        EXPECT_EQ(Loudness() > 0, playOnEnable);

        // Switching a playing source off stops it at once.
        source.Play();
        source.SetEnabled(false);
        EXPECT_FALSE(source.IsPlaying());
        source.Stop();
        // Both rounds use one mixer, so sound left over from the first would break the second's
        // silence check.
        scene.Destroy(source.Owner());
        scene.FlushDestroyed();
        RunFrames(1);
        Loudness();  // lets the fade-out of this case finish
    }
}

TEST_F(AudioSourceTest, PlayOnEnableStartsASourceSetUpLiveAndNotOneSetUpOff) {
    AudioSource& live = scene.CreateObject("engine").Add<AudioSource>("EngineRumble", 0.8f, true);
    live.SetPlayOnEnable(true);
    EXPECT_TRUE(live.IsPlaying());
    EXPECT_FLOAT_EQ(live.Volume(), 0.8f);

    AudioSource& off = scene.CreateObject("thruster").Add<AudioSource>("ThrusterHiss", 1, true);
    off.SetEnabled(false);
    // With the source off this does not start playback; on the live source above the same call
    // did.
    off.SetPlayOnEnable(true);
    EXPECT_FALSE(off.IsPlaying());
    RunFrames(10);
    // Enabling again while it is already on changes nothing: it does not jump back to the start.
    off.SetEnabled(true);
    RunFrames(10);
    const double time = off.PlaybackTime();
    off.SetEnabled(true);
    EXPECT_EQ(off.PlaybackTime(), time);
    EXPECT_GT(time, 0);
}

TEST_F(AudioSourceTest, InactiveObjectStopsItsSourceAndActivationFollowsPlayOnEnable) {
    SceneObject& parent = scene.CreateObject("drone");
    SceneObject& child = scene.CreateObject("thruster", &parent);
    // Both sources sit on the child while only the parent is switched, so the change has to reach
    // down the tree.
    AudioSource& plain = MakeSource(true, &child);
    AudioSource& automatic = child.Add<AudioSource>();
    automatic.SetClip(&halfSecond);
    automatic.SetLoop(true);
    automatic.SetPlayOnEnable(true);
    plain.Play();
    ASSERT_TRUE(automatic.IsPlaying());

    parent.SetActive(false);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_FALSE(automatic.IsPlaying());
    plain.Play();
    EXPECT_FALSE(plain.IsPlaying());

    parent.SetActive(true);
    EXPECT_FALSE(plain.IsPlaying());
    EXPECT_TRUE(automatic.IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedObjectLeavesTheMixerAndFallsSilent) {
    AudioSource& source = MakeSource(true);
    source.Play();
    RunFrames(1);
    EXPECT_GT(Loudness(), 0);
    EXPECT_EQ(mixer.SourceCount(), 1);

    scene.Destroy(source.Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(mixer.SourceCount(), 0);
    RunFrames(1);
    // The mixer still fades out a source that no longer exists; 512 frames are enough for it to
    // finish.
    Loudness(512);  // fades out
    EXPECT_EQ(Loudness(), 0);
}

TEST_F(AudioSourceTest, SceneReloadReplacesTheOldScenesSources) {
    SceneDirector director;
    AudioSource* made = nullptr;
    director.Register("Pad", [&](Scene& loaded) {
        Scene::Build build(loaded);
        // Runs on each load, so after a reload this points to the new source, not to the destroyed
        // one.
        made = &loaded.CreateObject("engine").Add<AudioSource>("EngineRumble", 1, true);
        made->SetPlayOnEnable(true);
    });
    ASSERT_TRUE(director.LoadNow("Pad"));
    RunFrames(20);
    ASSERT_GT(made->PlaybackTime(), 0);

    director.ReloadActive();
    ASSERT_TRUE(director.ApplyPending());
    // Only the new scene's source is left, playing from its start.
    EXPECT_EQ(mixer.SourceCount(), 1);
    EXPECT_TRUE(made->IsPlaying());
    EXPECT_EQ(made->PlaybackTime(), 0);
    RunFrames(2);  // the mixer reaches only live sources
}

TEST_F(AudioSourceTest, UnknownClipNameLeavesASilentSource) {
    AudioSource& source = scene.CreateObject("speaker").Add<AudioSource>("NoSuchSound");
    EXPECT_EQ(source.Clip(), nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, SourceOutlivingItsMixerStaysUsable) {
    auto own = std::make_unique<AudioMixer>();
    // Must precede MakeSource, so that the source registers here and not with the fixture's mixer.
    AudioMixer::InstallShared(own.get());
    AudioSource& source = MakeSource(true);
    source.Play();
    own.reset();  // also uninstalls it
    RunFrames(1);
    EXPECT_TRUE(source.IsPlaying());  // its state stays; nothing advances it any more
    scene.Destroy(source.Owner());
    scene.FlushDestroyed();
    EXPECT_EQ(mixer.SourceCount(), 0);
}

}  // namespace
}  // namespace oy
