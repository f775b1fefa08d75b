#include "menus/InGameMenu.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"

// The in-game menu pauses the game while it is open: a small scene with the menu, its dialog and
// its beep, an engine sound and a script that counts its frame ticks, under a director.

namespace oy {
namespace {

class FrameCounter : public Script {
  public:
    void OnFrame() override { ++frames; }
    int frames = 0;
};

class InGameMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Keyboard::ReleaseAll();
        AudioMixer::InstallShared(&mixer);
        director.Register("Game", [this](Scene& scene) {
            SceneObject& dialog = scene.CreateObject("InGameMenu");
            dialog.SetActive(false);
            SceneObject& control = scene.CreateObject("InGameMenuControl");
            menu = &control.Add<InGameMenu>();
            menu->panel = dialog.Handle();
            beep = &control.Add<AudioSource>("Beep");
            menu->beep = beep;
            engine = &scene.CreateObject("Engine").Add<AudioSource>("EngineRumble", 1, true);
            counter = &scene.CreateObject("Counter").Add<FrameCounter>();
        });
        director.LoadNow("Game");
        engine->Play();
        Frames(2);
    }
    void TearDown() override {
        Keyboard::ReleaseAll();
        AudioMixer::InstallShared(nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    double SceneTime() const { return director.Active()->GetClock().Time(); }

    AudioMixer mixer;  // outlives the director, whose scene's sources registered with it
    SceneDirector director;
    GameLoop loop{director};
    InGameMenu* menu = nullptr;
    AudioSource* beep = nullptr;
    AudioSource* engine = nullptr;
    FrameCounter* counter = nullptr;
};

TEST_F(InGameMenuTest, OpenPausesTheGameAndCloseResumesIt) {
    menu->Open();
    EXPECT_TRUE(loop.IsPausedFor(PauseReason::Menu));
    const double time = SceneTime();
    const int frames = counter->frames;
    const double engineAt = engine->PlaybackTime();
    // The engine stands still (and is not heard); the menu's beep (0.15 s) plays on, and ends.
    Frames(2);
    EXPECT_TRUE(mixer.IsPaused());
    EXPECT_DOUBLE_EQ(engine->PlaybackTime(), engineAt);
    EXPECT_NEAR(beep->PlaybackTime(), 2.0 / 30, 1e-3);
    Frames(8);
    EXPECT_FALSE(beep->IsPlaying());
    EXPECT_DOUBLE_EQ(SceneTime(), time);
    EXPECT_EQ(counter->frames, frames);
    EXPECT_DOUBLE_EQ(engine->PlaybackTime(), engineAt);

    menu->Close();
    EXPECT_FALSE(loop.IsPaused());
    Frames(3);
    EXPECT_DOUBLE_EQ(SceneTime(), time + 3.0 / 30);
    EXPECT_EQ(counter->frames, frames + 3);
    EXPECT_FALSE(mixer.IsPaused());
    EXPECT_GT(engine->PlaybackTime(), engineAt);
}

// Escape goes down and up between two frames (a phone's Back, a key event the browser page
// made): the menu still sees one press, opens, and a second tap closes it while paused.
TEST_F(InGameMenuTest, ATapOfEscapeWithinOneFrameTogglesTheMenuEvenWhilePaused) {
    struct Tapper : FrameListener {
        bool tap = false;
        void BeforeFrame(GameLoop&) override {
            if (!tap) return;
            Keyboard::Press(Key::Escape);
            Keyboard::Release(Key::Escape);
            tap = false;
        }
    };
    Tapper tapper;
    loop.AddListener(tapper);
    tapper.tap = true;
    Frames(1);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(loop.IsPaused());
    Frames(3);
    EXPECT_TRUE(menu->IsOpen());
    // The browser's back gesture, from outside the frame's events.
    Keyboard::Tap(Key::Escape);
    Frames(1);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(loop.IsPaused());
    Frames(3);
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(InGameMenuTest, AReloadedSceneStartsUnpausedWithTheMenuClosed) {
    menu->Open();
    director.ReloadActive();
    Frames(1);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(loop.IsPaused());
    const double time = SceneTime();
    Frames(2);
    EXPECT_DOUBLE_EQ(SceneTime(), time + 2.0 / 30);
}

}  // namespace
}  // namespace oy
