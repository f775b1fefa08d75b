#pragma once
// Shared set-up of the scenery tests: the game-state fixture (fresh blackboard, quiet log) with
// a director and a game loop.

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"

namespace oy::test {

class SceneryTest : public StateTest {
  protected:
    void Load(SceneBuilder builder) {
        director.Register("Game", std::move(builder));
        ASSERT_TRUE(director.LoadNow("Game"));
    }
    Scene& Active() { return *director.Active(); }
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) loop.RunFrame();
    }

    SceneDirector director;
    GameLoop loop{director};
};

}  // namespace oy::test
