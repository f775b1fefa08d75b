#pragma once
// A fixture for tests that play the "Game" scene as the program builds it: a fresh store, the
// scenes registered, "Game" loaded, its controls worked by their paths through `input`, frames
// and seconds run by the game loop. No key is held before or after a test.

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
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
        Frames(2);
    }
    Scene& Active() { return *director.Active(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    void Seconds(double seconds) {
        const double until = Active().GetClock().Time() + seconds;
        while (Active().GetClock().Time() < until) loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
    UiInput input;
};

}  // namespace oy::test
