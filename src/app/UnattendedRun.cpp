/*
 * Decides after every frame whether a game, and with it the whole run, has ended, and keeps the
 * figures for the summary. AfterFrame() tells scene loads apart by the director's load count; in
 * the game scene it lets Watch() update the figures before it tests for an end. EndGame() then
 * either settles the run or leaves the next load of the menu to start another game. Begin() must
 * come after the first load and before the first frame, because it sets the count that later loads
 * are compared with.
 */
#include "app/UnattendedRun.hpp"

#include <cstdio>

#include "app/StateHash.hpp"
#include "menus/MainMenuScript.hpp"
#include "platform/DebugLog.hpp"
#include "state/DashboardResetScript.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

// With --games 3 alone, a game over ends each game; with --until-stage 4 added, only the stage
// does, unless --until-gameover is given too. Autoplay by itself has no goal. hasGoal_ reads
// endsAtGameOver_, so it must stay declared after it.
UnattendedRun::UnattendedRun(const CommandLineOptions& options)
    : autoplay_(options.autoplay),
      games_(options.games.value_or(1)),
      endsAtGameOver_(options.untilGameover || (options.games && !options.untilStage)),
      untilStage_(options.untilStage),
      hasGoal_(endsAtGameOver_ || options.untilStage.has_value()) {}

void UnattendedRun::Begin(SceneDirector& director) {
    // Without this the first scene would look like a new load to AfterFrame(), which would go to
    // the menu's switch again.
    loadsSeen_ = director.LoadCount();
    if (autoplay_ && director.Active()) SwitchAutoplayOn(*director.Active());
}

void UnattendedRun::SwitchAutoplayOn(Scene& menu) {
    MainMenuScript* script = menu.FindScript<MainMenuScript>();
    if (script == nullptr) {
        DebugLog::Write("autoplay: the scene \"" + menu.Name() +
                        "\" has no main menu, so its autoplay switch cannot be operated");
        return;
    }
    // Leaving the game for the menu switched autoplay off; the switch turns it on and starts.
    if (S::autopilotscenesurvivor != 1) script->Autoplay();
}

void UnattendedRun::AfterFrame(GameLoop& loop) {
    if (goalReached_) return;
    SceneDirector& director = loop.Director();
    Scene* scene = director.Active();
    if (scene == nullptr) return;
    // The count also shows a reload of the same scene, which the name would not. The return above
    // leaves loadsSeen_ alone, so a load during a frame without a scene is still noticed later.
    const bool newLoad = director.LoadCount() != loadsSeen_;
    loadsSeen_ = director.LoadCount();
    if (newLoad) gameEndedInThisLoad_ = signalLostInThisLoad_ = false;

    if (scene->Name() == scene::kMain) {
        lastFrameInGame_ = false;
        if (newLoad && awaitingMenu_) goalReached_ = true;
        // After the last game gamesEnded_ equals games_, so the menu opens without starting
        // another.
        if (newLoad && autoplay_ && gamesEnded_ < games_) SwitchAutoplayOn(*scene);
        return;
    }
    if (scene->Name() != scene::kGame) {
        lastFrameInGame_ = false;
        return;
    }
    // The blackboard is looked up once per load, not in every frame of the game.
    if (newLoad || !board_) board_ = scene->FindScript<StaticsnVariables>();
    // Watching comes before the tests so that the frame that reaches the wanted stage still gets
    // its stage time.
    Watch(loop);
    // The stage or the game over can stay set for many frames; without this return each of them
    // would count as another game.
    if (gameEndedInThisLoad_) return;

    if (untilStage_ && S::buildstation >= *untilStage_) {
        EndGame(*scene, true);
        return;
    }
    if (endsAtGameOver_ && board_ && board_->gameover) EndGame(*scene, false);
}

void UnattendedRun::Watch(const GameLoop& loop) {
    // The first frame after another scene only sets the baseline. From then on -3 to -2 adds one
    // and a fall adds nothing. A reload straight from game to game keeps the baseline, so a rise
    // across it counts.
    if (lastFrameInGame_ && S::lives > lastLives_) dronesUsed_ += S::lives - lastLives_;
    lastLives_ = S::lives;
    lastFrameInGame_ = true;
    stage_ = S::buildstation;
    // Stages seen as 2, 3, 0, 1, 4 record times for 3 and 4 only. A jump over several stages makes
    // one entry, for the stage arrived at.
    if (!highestStage_) {
        highestStage_ = stage_;
    } else if (stage_ > *highestStage_) {
        highestStage_ = stage_;
        stageTimes_.emplace_back(stage_, loop.RunTime());
    }
    // The flag limits this to one loss per load, however many frames resetdestroy stays set.
    if (board_ && board_->resetdestroy && !signalLostInThisLoad_) {
        signalLostInThisLoad_ = true;
        ++lossesOfSignal_;
    }
}

void UnattendedRun::EndGame(Scene& game, bool atStage) {
    gameEndedInThisLoad_ = true;
    ++gamesEnded_;
    // The game over resets the progress and opens "Main" by itself.
    if (gamesEnded_ >= games_) {
        (atStage ? goalReached_ : awaitingMenu_) = true;
        return;
    }
    // A game over that is not the last needs no help from here; a game stopped at its stage is
    // still running and has to be reset.
    if (!atStage) return;
    if (DashboardResetScript* reset = game.FindScript<DashboardResetScript>()) {
        reset->GameCompleteReturntoMainMenu();
    } else {
        DebugLog::Write(
            "autoplay: the game scene has no DashboardResetScript; the next game "
            "cannot start, the run ends here");
        goalReached_ = true;
    }
}

std::string UnattendedRun::Summary(double simulatedSeconds, double wallSeconds,
                                   std::uint64_t stateHash) const {
    std::string text = autoplay_ ? "autoplay: " : "run: ";
    if (games_ > 1) {
        text += std::to_string(gamesEnded_) + " of " + std::to_string(games_) + " games, ";
    }
    // stage_ is the value from the last watched frame of the game scene, as frames in the menu do
    // not update it.
    const std::string stage = "stage " + std::to_string(stage_);
    if (!hasGoal_) {
        text += stage + " at the end";
    } else if (goalReached_ && endsAtGameOver_) {
        text += "game over at " + stage;
    } else if (goalReached_) {
        text += stage + " reached";
    } else {
        // Gives, for example, "stage 4 not reached (at stage 2)".
        text += (untilStage_ ? "stage " + std::to_string(*untilStage_) : std::string("game over")) +
                " not reached (at " + stage + ")";
    }
    char numbers[160];
    std::snprintf(numbers, sizeof numbers,
                  " in %.1f s simulated (%.1f s wall), %d drone%s used, %d loss%s of signal",
                  simulatedSeconds, wallSeconds, dronesUsed_, dronesUsed_ == 1 ? "" : "s",
                  lossesOfSignal_, lossesOfSignal_ == 1 ? "" : "es");
    text += numbers;
    for (std::size_t i = 0; i < stageTimes_.size(); ++i) {
        char stageAt[48];
        std::snprintf(stageAt, sizeof stageAt, "%s%d at %.1f s", i == 0 ? ", stages " : ", ",
                      stageTimes_[i].first, stageTimes_[i].second);
        text += stageAt;
    }
    return text + ", state " + StateHashText(stateHash);
}

}  // namespace oy
