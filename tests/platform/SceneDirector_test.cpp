/*
 * Drives a SceneDirector through a GameLoop to check when scene changes take effect. LoadNow
 * switches at once, while Load, ReloadActive and a script's LoadScene leave a request that is
 * carried out at the end of a frame. The fixture registers builder functions by name, and each
 * test loads one of its scenes before it runs the loop.
 */
#include <gtest/gtest.h>

#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/Script.hpp"

namespace oy {
namespace {

// A blackboard-like script: one class-wide value, one per-scene flag.
class Board : public Script {
  public:
    static inline int launches = 0;  // class-wide: survives scene loads
    bool launched = false;           // per scene: fresh with every load
    void OnFrame() override {
        if (!launched) {
            launched = true;
            ++launches;
        }
    }
};

class SceneDirectorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        // The static counter outlives scenes and tests, so without this reset one test's launches
        // would leak into the next.
        Board::launches = 0;
        director.Register("Main", [](Scene& scene) { scene.CreateObject("Menu"); });
        director.Register("Game", [](Scene& scene) { scene.CreateObject("Board").Add<Board>(); });
    }
    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(SceneDirectorTest, ReloadKeepsClassWideValuesAndRenewsPerSceneOnes) {
    ASSERT_TRUE(director.LoadNow("Game"));
    const Board* first = director.Active()->FindScript<Board>();
    loop.RunFrame();
    EXPECT_TRUE(first->launched);
    EXPECT_EQ(Board::launches, 1);

    director.ReloadActive();
    EXPECT_EQ(director.Active()->FindScript<Board>(), first) << "the change waits for frame end";
    loop.RunFrame();
    // The script has to be fetched again, since the frame has put a new scene in place of the one
    // that held first.
    const Board* second = director.Active()->FindScript<Board>();
    EXPECT_FALSE(second->launched);
    EXPECT_EQ(director.Active()->GetClock().Time(), 0.0) << "time since load starts again";
    loop.RunFrame();
    EXPECT_TRUE(second->launched);
    EXPECT_EQ(Board::launches, 2);
}

TEST_F(SceneDirectorTest, LoadsByNameAtTheEndOfTheFrameAndTheLastRequestWins) {
    ASSERT_TRUE(director.LoadNow("Main"));
    director.Load("Game");
    director.Load("Main");
    director.Load("Game");
    loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "Game");
    // Three requests in one frame cost a single load: Main, then the final Game, make 2 and not 4.
    EXPECT_EQ(director.LoadCount(), 2);
}

// Asks for a scene change from its frame step, as a menu button would.
class Leaver : public Script {
  public:
    void OnFrame() override { LoadScene("Game"); }
};

TEST_F(SceneDirectorTest, AScriptsSceneChangeHappensAtTheEndOfTheFrame) {
    director.Register("Exit", [](Scene& scene) { scene.CreateObject("Door").Add<Leaver>(); });
    ASSERT_TRUE(director.LoadNow("Exit"));
    loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "Game");

    Scene bare("Bare");  // a scene without a director refuses scene changes, without harm
    bare.CreateObject("Door").Add<Leaver>();
    bare.Start();
    bare.FrameTick();
    EXPECT_TRUE(DebugLog::Contains("this scene has no director"));
}

TEST_F(SceneDirectorTest, UnknownSceneIsRefusedAndTheActiveSceneStays) {
    ASSERT_TRUE(director.LoadNow("Main"));
    director.Load("Training");
    loop.RunFrame();
    EXPECT_EQ(director.Active()->Name(), "Main");
    EXPECT_TRUE(DebugLog::Contains("no scene is called \"Training\""));
    // LoadNow reports the refusal in its return value, while the refusal of Load shows up in the
    // log.
    EXPECT_FALSE(director.LoadNow("Nowhere"));
    EXPECT_EQ(director.Active()->Name(), "Main");
}

}  // namespace
}  // namespace oy
