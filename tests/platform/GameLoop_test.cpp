#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/AppServices.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Script.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/Shape.hpp"
#include "platform/StateDump.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiInput.hpp"
#include "support/RunProgram.hpp"
#include "support/StepRecorder.hpp"

namespace oy {
namespace {

using Steps = std::vector<std::string>;

class Ticker : public Script {
  public:
    explicit Ticker(Steps& steps) : steps_(steps) {}
    void OnStart() override { Schedule("Tick", 0, &Ticker::Tick); }
    void OnPhysics() override { steps_.push_back("physics"); }
    void OnFrame() override { steps_.push_back("frame"); }
    void Tick() {
        steps_.push_back("delayed");
        Schedule("Tick", 0, &Ticker::Tick);
    }

  private:
    Steps& steps_;
};

class Listener : public FrameListener {
  public:
    explicit Listener(Steps& steps) : steps_(steps) {}
    void BeforeFrame(GameLoop&) override { steps_.push_back("input"); }
    void AfterFrame(GameLoop&) override { steps_.push_back("draw"); }

  private:
    Steps& steps_;
};

TEST(GameLoop, OneFrameRunsItsStepsInOrderWithTheOwedPhysicsTicks) {
    Steps steps;
    SceneDirector director;
    director.Register("Game",
                      [&steps](Scene& scene) { scene.CreateObject("t").Add<Ticker>(steps); });
    ASSERT_TRUE(director.LoadNow("Game"));
    GameLoop loop(director);
    Listener listener(steps);
    loop.AddListener(listener);

    loop.RunFrame();
    EXPECT_EQ(steps, (Steps{"input", "physics", "delayed", "frame", "draw"}));
    steps.clear();
    loop.RunFrame();
    EXPECT_EQ(steps, (Steps{"input", "physics", "physics", "delayed", "frame", "draw"}));
}

TEST(GameLoop, FiftyPhysicsTicksInEveryThirtyFrames) {
    Steps steps;
    SceneDirector director;
    test::StepRecorder* recorder = nullptr;
    director.Register("Game", [&](Scene& scene) {
        recorder = &scene.CreateObject("r").Add<test::StepRecorder>(steps);
    });
    ASSERT_TRUE(director.LoadNow("Game"));
    GameLoop loop(director);
    std::vector<int> perFrame;
    for (int frame = 0; frame < 60; ++frame) {
        const int before = recorder->physicsTicks;
        loop.RunFrame();
        perFrame.push_back(recorder->physicsTicks - before);
        EXPECT_TRUE(perFrame.back() == 1 || perFrame.back() == 2);
    }
    EXPECT_EQ(recorder->physicsTicks, 100);
    EXPECT_EQ(recorder->frameTicks, 60);
    EXPECT_DOUBLE_EQ(loop.RunTime(), 2.0);
    EXPECT_EQ(director.Active()->GetClock().PhysicsTicks(), 100);
}

// Writes the store during a frame step.
class Saver : public Script {
  public:
    void OnFrame() override { SettingsStore::Shared().SetInt("Master_LIVES_Int", ++lives_); }

  private:
    int lives_ = 0;
};

TEST(GameLoop, TheStoreIsSavedAtTheEndOfAFrameThatChangedIt) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("oy-loop-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    {
        SettingsStore store(folder / "settings.json");
        SettingsStore::InstallShared(&store);
        SceneDirector director;
        director.Register("Game", [](Scene& scene) { scene.CreateObject("s").Add<Saver>(); });
        ASSERT_TRUE(director.LoadNow("Game"));
        GameLoop loop(director);
        loop.RunFrame();
        loop.RunFrame();
        EXPECT_FALSE(store.IsDirty());
        SettingsStore::InstallShared(nullptr);
    }
    SettingsStore reopened(folder / "settings.json");
    EXPECT_EQ(reopened.GetInt("Master_LIVES_Int"), 2);
    std::filesystem::remove_all(folder);
}

// Pause. A small scene: a box falling under gravity, a script with a delayed call every quarter
// second and a frame log of the clock, one that runs while paused, and a button that loads
// another scene. A listener plays the part of the window: it clicks the button when asked.
class Clockwork : public Script {
  public:
    void OnStart() override { Schedule("Beat", 0.25, &Clockwork::Beat); }
    void OnPhysics() override { ++record.physicsTicks; }
    void OnFrame() override { record.frameTimes.push_back(Time()); }
    void Beat() {
        record.beats.push_back(Time());
        Schedule("Beat", 0.25, &Clockwork::Beat);
    }

    struct Record {
        int physicsTicks = 0;
        std::vector<double> frameTimes, beats;
    };
    Record record;
};

class PausedWatcher : public Script {
  public:
    void OnFrame() override { ++frames; }
    bool RunsWhilePaused() const override { return true; }
    int frames = 0;
};

class Clicker : public FrameListener {
  public:
    explicit Clicker(UiInput& input) : input_(input) {}
    void BeforeFrame(GameLoop& loop) override {
        if (click.empty()) return;
        clicked = input_.ClickControl(*loop.Director().Active(), click);
        click.clear();
    }
    std::string click;
    bool clicked = false;

  private:
    UiInput& input_;
};

class GameLoopPause : public ::testing::Test {
  protected:
    GameLoopPause() {
        director.Register("Yard", [this](Scene& scene) {
            SceneObject& box = scene.CreateObject("Box");
            box.Add<PhysicsBody>();
            box.Add<SolidShape>(ShapeKind::Box, Vec2{2, 2});
            clockwork = &scene.CreateObject("Clockwork").Add<Clockwork>();
            watcher = &scene.CreateObject("Watcher").Add<PausedWatcher>();
            Button& leave = scene.CreateObject("Leave").Add<Button>();
            leave.AddClickListener([&scene] { scene.Director()->Load("Other"); });
        });
        director.Register("Other", [](Scene& scene) { scene.CreateObject("Empty"); });
        director.LoadNow("Yard");
        loop.AddListener(clicker);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }
    const Scene& Active() const { return *director.Active(); }
    // What the state dump says of the scene: its clock and every object's pose and velocity.
    nlohmann::json SceneState() const {
        nlohmann::json state = nlohmann::json::parse(StateDump::Render(director, 0));
        state.erase("sceneLoads");
        return state;
    }

    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
    Clicker clicker{input};
    Clockwork* clockwork = nullptr;
    PausedWatcher* watcher = nullptr;
};

constexpr PauseReason kEveryReason[] = {PauseReason::Menu, PauseReason::Focus, PauseReason::Hidden,
                                        PauseReason::Background};

TEST_F(GameLoopPause, EachReasonFreezesClockPhysicsDelayedCallsAndFrameTicks) {
    for (PauseReason reason : kEveryReason) {
        director.LoadNow("Yard");
        Run(15);
        const Clockwork::Record before = clockwork->record;
        const double sceneTime = Active().GetClock().Time();
        const nlohmann::json state = SceneState();
        const double runTime = loop.RunTime();

        loop.SetPaused(reason, true);
        EXPECT_TRUE(loop.IsPaused());
        EXPECT_TRUE(loop.IsPausedFor(reason));
        const int watched = watcher->frames;
        Run(30);
        EXPECT_DOUBLE_EQ(Active().GetClock().Time(), sceneTime);
        EXPECT_EQ(clockwork->record.physicsTicks, before.physicsTicks);
        EXPECT_EQ(clockwork->record.beats, before.beats);
        EXPECT_EQ(clockwork->record.frameTimes, before.frameTimes);
        EXPECT_EQ(SceneState(), state) << "the box fell while paused";
        // The loop's own time goes on, and so do the scripts that run while paused.
        EXPECT_DOUBLE_EQ(loop.RunTime(), runTime + 1.0);
        EXPECT_EQ(watcher->frames, watched + 30);

        loop.SetPaused(reason, false);
        EXPECT_FALSE(loop.IsPaused());
        Run(1);
        EXPECT_DOUBLE_EQ(Active().GetClock().Time(), sceneTime + 1.0 / 30);
    }
}

// The same frames with a paused stretch in the middle end exactly where they end without it,
// whether the pause begins between frames or in a frame's input (after its clock moved on), and
// whether it ends between frames or in a frame's input.
TEST_F(GameLoopPause, APausedStretchLeavesTheRunWhereItWouldBeWithoutIt) {
    Run(40);
    const nlohmann::json unpaused = SceneState();
    const Clockwork::Record reference = clockwork->record;

    // Sets the focus pause in the input of the frames asked for.
    struct InputPause : FrameListener {
        int frame = 0, from = -1, to = -1;
        void BeforeFrame(GameLoop& loop) override {
            ++frame;
            if (frame == from) loop.SetPaused(PauseReason::Focus, true);
            if (frame == to) loop.SetPaused(PauseReason::Focus, false);
        }
    };
    InputPause inputPause;
    loop.AddListener(inputPause);
    for (bool beginInInput : {false, true}) {
        for (bool endInInput : {false, true}) {
            SCOPED_TRACE(std::string("begins ") + (beginInInput ? "in input" : "between frames") +
                         ", ends " + (endInInput ? "in input" : "between frames"));
            director.LoadNow("Yard");
            inputPause.frame = 0;
            // Paused from frame 13 to frame 33, then on until the 40th frame tick.
            inputPause.from = beginInInput ? 13 : -1;
            inputPause.to = endInInput ? 33 : -1;
            Run(13);
            if (!beginInInput) loop.SetPaused(PauseReason::Focus, true);
            Run(20);
            if (!endInInput) loop.SetPaused(PauseReason::Focus, false);
            for (int more = 0; clockwork->record.frameTimes.size() < 40 && more < 100; ++more) {
                Run(1);
            }
            EXPECT_EQ(SceneState(), unpaused);
            EXPECT_EQ(clockwork->record.physicsTicks, reference.physicsTicks);
            EXPECT_EQ(clockwork->record.beats, reference.beats);
            EXPECT_EQ(clockwork->record.frameTimes, reference.frameTimes);
        }
    }
}

TEST_F(GameLoopPause, ButtonsStillWorkAndTheirSceneLoadHappensAtTheEndOfThePausedFrame) {
    Run(5);
    loop.SetPaused(PauseReason::Menu, true);
    loop.SetPaused(PauseReason::Focus, true);
    Run(3);
    clicker.click = "Leave";
    Run(1);
    EXPECT_TRUE(clicker.clicked);
    EXPECT_EQ(Active().Name(), "Other");
    // The menu's pause went with its scene; the window's stays until the window is back.
    EXPECT_FALSE(loop.IsPausedFor(PauseReason::Menu));
    EXPECT_TRUE(loop.IsPausedFor(PauseReason::Focus));
    loop.SetPaused(PauseReason::Focus, false);
    Run(2);
    EXPECT_DOUBLE_EQ(Active().GetClock().Time(), 2.0 / 30);
}

TEST_F(GameLoopPause, ANewSceneStartsWithoutTheMenuPause) {
    loop.SetPaused(PauseReason::Menu, true);
    director.Load("Yard");
    Run(1);  // the reload happens at the end of this paused frame
    EXPECT_FALSE(loop.IsPaused());
    Run(3);
    EXPECT_DOUBLE_EQ(Active().GetClock().Time(), 3.0 / 30);
    EXPECT_EQ(clockwork->record.frameTimes.size(), 3u);
}

// A pause for focus, hiding or the background saves the store at once, before the frame ends:
// the system may end a background app without another frame. The menu's pause does not.
TEST_F(GameLoopPause, APauseOfTheApplicationSavesTheStoreWhenItBegins) {
    test::TempFolder folder;
    SettingsStore store(folder / "settings.json");
    SettingsStore::InstallShared(&store);
    for (PauseReason reason : kEveryReason) {
        store.SetInt("Master_LIVES_Int", static_cast<int>(reason) + 1);
        ASSERT_TRUE(store.IsDirty());
        loop.SetPaused(reason, true);
        EXPECT_EQ(store.IsDirty(), reason == PauseReason::Menu) << static_cast<int>(reason);
        loop.SetPaused(reason, false);
        store.SaveIfDirty();
    }
    SettingsStore::InstallShared(nullptr);
    SettingsStore reopened(folder / "settings.json");
    EXPECT_EQ(reopened.GetInt("Master_LIVES_Int"), 4);
}

// The screen stays awake while the scene asks for it; a scene load forgets the request, and the
// background lets the screen sleep whatever was asked.
TEST_F(GameLoopPause, TheScreenIsKeptAwakeOnlyWhileTheSceneAsksAndNotInTheBackground) {
    struct Awake : Script {
        void OnCreate() override { AppServices::SetKeepScreenAwake(true); }
    };
    director.Register("Flight", [](Scene& scene) { scene.CreateObject("A").Add<Awake>(); });
    director.LoadNow("Flight");
    EXPECT_TRUE(loop.KeepsScreenAwake());
    loop.SetPaused(PauseReason::Background, true);
    EXPECT_FALSE(loop.KeepsScreenAwake());
    loop.SetPaused(PauseReason::Background, false);
    EXPECT_TRUE(loop.KeepsScreenAwake());
    director.LoadNow("Yard");
    EXPECT_FALSE(loop.KeepsScreenAwake());
    AppServices::Reset();
}

}  // namespace
}  // namespace oy
