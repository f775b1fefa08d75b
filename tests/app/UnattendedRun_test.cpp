/*
 * Drives an UnattendedRun over the real scenes and checks when it declares its goal reached and
 * what its one-line summary says. A test starts the run on a scene, then changes the static
 * blackboard or the scene script's flags by hand and runs frames; the run, listening to the loop,
 * notices each change in the next frame. Changes that must be told apart therefore need a frame
 * between them. Where a reset of progress is checked, the stored value is set beside the
 * blackboard's.
 */
#include "app/UnattendedRun.hpp"

#include <gtest/gtest.h>

#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using P = PlayerPrefsManager;

// The real scenes in one process: an unattended run watching the loop, the blackboard changed by
// hand where the autopilot would fly.
class UnattendedRunTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        RegisterScenes(director);
    }

    // The scene is loaded before Begin, so that the run starts counting from the values that scene
    // brought in, and the run joins the loop last. Each test calls this once, before it touches
    // `run`.
    void Start(const CommandLineOptions& options, std::string_view scene) {
        run.emplace(options);
        ASSERT_TRUE(director.LoadNow(scene));
        run->Begin(director);
        loop.AddListener(*run);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) loop.RunFrame();
    }
    // Runs frames until the scene named `name` is open (at most `limit`); false when it never is.
    bool FramesUntilScene(std::string_view name, int limit = 300) {
        // The name is checked before each frame, so a scene already open costs no frame; the check
        // after the loop catches one opened by the very last frame.
        for (int i = 0; i < limit && director.Active()->Name() != name; ++i) loop.RunFrame();
        return director.Active()->Name() == name;
    }
    // Fixed totals and a fixed state hash keep the text comparable; the counts and stage times
    // still come from the frames run.
    std::string Summary() const { return run->Summary(10, 1, 0xabcull); }

    // The loop is built on the director, so the director has to stay declared before it.
    SceneDirector director;
    GameLoop loop{director};
    std::optional<UnattendedRun> run;
};

// An empty `untilStage` or `games` leaves that goal unset.
CommandLineOptions Options(bool autoplay, std::optional<int> untilStage, std::optional<int> games,
                           bool untilGameover = false) {
    CommandLineOptions options;
    options.autoplay = autoplay;
    options.untilStage = untilStage;
    options.games = games;
    options.untilGameover = untilGameover;
    return options;
}

TEST_F(UnattendedRunTest, AutoplaySwitchesTheMenusAutoplayOnAndTheGameOpensOnThePad) {
    Start(Options(true, 4, std::nullopt), scene::kMain);
    EXPECT_EQ(S::autopilotscenesurvivor, 1);
    ASSERT_TRUE(FramesUntilScene(scene::kGame)) << "the menu's start never loaded the game";
    EXPECT_EQ(S::startselector, 0);
    EXPECT_EQ(S::autopilotscenesurvivor, 1) << "autoplay survives into the game scene";
    EXPECT_FALSE(run->GoalReached());
}

TEST_F(UnattendedRunTest, TheStageStopsTheRunAndOnlyRisesOfLivesAreDronesUsed) {
    P::SetLives(1);  // the store's value is where counting starts, not a drone used
    Start(Options(false, 2, std::nullopt), scene::kGame);
    Frames(3);
    EXPECT_EQ(run->DronesUsed(), 0);
    S::lives += 1;  // a loss of signal
    Frames(1);
    // Lives go 1, 2, -3, -2, one frame apart: the two rises count as two drones and the fall as
    // none. Without the frames between, the run would see only 1 turn into -2 and count nothing.
    S::lives = -3;  // the fuel pod placed: six drones again, none used
    Frames(1);
    S::lives += 1;
    Frames(1);
    EXPECT_EQ(run->DronesUsed(), 2);
    S::buildstation = 1;
    Frames(1);
    EXPECT_FALSE(run->GoalReached()) << "stage 1 is short of stage 2";
    S::buildstation = 2;
    Frames(1);
    EXPECT_TRUE(run->GoalReached());
    EXPECT_EQ(run->Stage(), 2);
    // Stages 1 and 2 were reached in the loop's 7th and 8th frames.
    EXPECT_EQ(Summary(),
              "run: stage 2 reached in 10.0 s simulated (1.0 s wall), 2 drones used, "
              "0 losses of signal, stages 1 at 0.2 s, 2 at 0.3 s, state 0x0000000000000abc");
}

TEST_F(UnattendedRunTest, EachLossOfSignalCountsOncePerLoad) {
    Start(Options(false, std::nullopt, std::nullopt, true), scene::kGame);
    Frames(3);
    director.Active()->FindScript<StaticsnVariables>()->resetdestroy = true;
    Frames(3);
    EXPECT_EQ(run->LossesOfSignal(), 1) << "the reset flag stays set until the reload";
    director.ReloadActive();
    Frames(3);
    EXPECT_EQ(run->LossesOfSignal(), 1) << "the reloaded scene starts clear";
    // The script is looked up again because the reload may have replaced the object found earlier.
    director.Active()->FindScript<StaticsnVariables>()->resetdestroy = true;
    Frames(1);
    EXPECT_EQ(run->LossesOfSignal(), 2);
    // The state follows the losses directly: with no stage reached, the summary has no list of
    // stages.
    EXPECT_NE(Summary().find(", 2 losses of signal, state "), std::string::npos) << Summary();
}

TEST_F(UnattendedRunTest, AGameOverEndsTheGameWhenAsked) {
    Start(Options(false, std::nullopt, std::nullopt, true), scene::kGame);
    Frames(3);
    EXPECT_FALSE(run->GoalReached());
    // The blackboard gives the run its stage, while the stored 13 makes the later 0 proof of the
    // reset. The summary still names stage 13 afterwards.
    S::buildstation = 13;
    P::SetStationBuild(13);
    director.Active()->FindScript<StaticsnVariables>()->gameover = true;
    Frames(1);
    EXPECT_EQ(run->GamesEnded(), 1);
    EXPECT_FALSE(run->GoalReached()) << "the game over runs on to the main menu";
    ASSERT_TRUE(FramesUntilScene(scene::kMain, 12 * 30));
    EXPECT_TRUE(run->GoalReached());
    EXPECT_EQ(P::GetStationBuild(), 0) << "the game over's reset";
    EXPECT_EQ(Summary().substr(0, 29), "run: game over at stage 13 in");
}

TEST_F(UnattendedRunTest, EachGameButTheLastIsResetAndTheNextStartsFromTheMenu) {
    Start(Options(true, 1, 2), scene::kMain);
    ASSERT_TRUE(FramesUntilScene(scene::kGame));
    S::buildstation = 1;
    P::SetStationBuild(1);
    Frames(1);
    EXPECT_EQ(run->GamesEnded(), 1);
    EXPECT_FALSE(run->GoalReached());
    // The game-complete reset wipes the progress and opens the menu; the switch starts game two.
    ASSERT_TRUE(FramesUntilScene(scene::kMain));
    EXPECT_EQ(P::GetStationBuild(), 0);
    EXPECT_EQ(S::autopilotscenesurvivor, 1) << "the switch was not operated again";
    ASSERT_TRUE(FramesUntilScene(scene::kGame));
    Frames(2);
    EXPECT_EQ(S::buildstation, 0);
    EXPECT_FALSE(run->GoalReached());
    // This is the last game, so reaching the stage meets the goal at once, with no return to the
    // menu.
    S::buildstation = 1;
    Frames(1);
    EXPECT_TRUE(run->GoalReached());
    EXPECT_EQ(run->GamesEnded(), 2);
    EXPECT_EQ(Summary().substr(0, 41), "autoplay: 2 of 2 games, stage 1 reached i");
}

TEST_F(UnattendedRunTest, ARunShortOfItsGoalSaysWhatWasNotReached) {
    Start(Options(true, 4, std::nullopt), scene::kMain);
    Frames(5);
    EXPECT_FALSE(run->GoalReached());
    EXPECT_EQ(Summary().substr(0, 46), "autoplay: stage 4 not reached (at stage 0) in ");

    CommandLineOptions timed = Options(true, std::nullopt, std::nullopt);
    // Never begun and given no goal, this run still has a summary, because autoplay alone is
    // enough for one.
    const UnattendedRun bare(timed);
    EXPECT_FALSE(bare.HasGoal());
    EXPECT_TRUE(bare.Summarised());
    EXPECT_EQ(bare.Summary(1, 1, 0).substr(0, 32), "autoplay: stage 0 at the end in ");
    EXPECT_FALSE(UnattendedRun(CommandLineOptions{}).Summarised()) << "a plain run has none";
}

}  // namespace
}  // namespace oy
