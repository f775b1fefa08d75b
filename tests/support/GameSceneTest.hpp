#pragma once
// A fixture for tests that play the "Game" scene as the program builds it: a fresh store, the
// scenes registered, "Game" loaded, its controls worked by their paths through `input`, frames
// and seconds run by the game loop. No key is held before or after a test.

#include <gtest/gtest.h>

#include <string>

#include "dashboard/StandardLogControl.hpp"

#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/StateFixture.hpp"

namespace oy::test {

class GameSceneTest : public StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        Keyboard::ReleaseAll();
        RegisterScenes(director);
        LoadGame();
    }
    void TearDown() override {
        Keyboard::ReleaseAll();
        StateTest::TearDown();
    }

    // Loads "Game" again (from what the store holds now) and runs its first two frames.
    void LoadGame() {
        ASSERT_TRUE(director.LoadNow("Game"));
        loadsSeen = director.LoadCount();
        reloads = 0;
        systemlog = Active().FindScript<StandardLogControl>();
        lines.clear();
        lastlog.clear();
        Frames(2);
    }
    // Stores build stage 4 with the fuel pod placed and its animation done (the junk mission is
    // on), the station's assembly held (its animator past it) so that the material stores change
    // only by deliveries; LoadGame() then starts from it.
    static void StoreJunkMission() {
        PlayerPrefsManager::SetStationBuild(4);
        PlayerPrefsManager::SetPodBuildAnime(8);
        PlayerPrefsManager::SetAnimationController(6);
        PlayerPrefsManager::SetStationBuildAnime(1);
    }
    Scene& Active() { return *director.Active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void Seconds(double seconds) {
        const double until = Active().GetClock().Time() + seconds;
        while (Active().GetClock().Time() < until) loop.RunFrame();
    }

    // Runs frames until `done` or `limit` seconds, collecting the system log's lines.
    template <class Done>
    bool RunUntil(Done done, double limit) {
        const double until = Active().GetClock().Time() + limit;
        while (!done() && Active().GetClock().Time() < until) {
            loop.RunFrame();
            CollectLog();
        }
        return done();
    }
    // Runs frames until the director has loaded a scene again (a reload or another scene), for at
    // most `frames`, collecting the log; the log followed is then the new scene's, its lines added
    // to those before.
    bool FramesUntilSceneLoad(int frames) {
        const int loads = director.LoadCount();
        for (int i = 0; i < frames && director.LoadCount() == loads; ++i) {
            loop.RunFrame();
            CollectLog();
        }
        return director.LoadCount() != loads;
    }
    // Whether `text` has been on the system log during a RunUntil since the scene loaded.
    bool Logged(const std::string& text) const { return lines.find(text) != std::string::npos; }

    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
    StandardLogControl* systemlog = nullptr;
    std::string lines;  // what the log has shown, in order
    int reloads = 0;    // scene changes during RunUntil since LoadGame (a lost signal reloads)

  private:
    // The log's text grows by whole lines and restarts when full: keep only what is new.
    void CollectLog() {
        if (director.LoadCount() != loadsSeen) {
            // The scene changed under the run (the old one, and its log, are gone): follow the
            // new scene's log.
            loadsSeen = director.LoadCount();
            ++reloads;
            systemlog = Active().FindScript<StandardLogControl>();
            lastlog.clear();
        }
        if (!systemlog || systemlog->logstring == lastlog) return;
        const std::string& now = systemlog->logstring;
        const bool grew = now.compare(0, lastlog.size(), lastlog) == 0;
        lines += grew ? now.substr(lastlog.size()) : now;
        lastlog = now;
    }
    std::string lastlog;
    int loadsSeen = 0;  // the director's load count when the log was last followed
};

}  // namespace oy::test
