#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "platform/GameLoop.hpp"
#include "platform/Script.hpp"
#include "platform/SettingsStore.hpp"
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

}  // namespace
}  // namespace oy
