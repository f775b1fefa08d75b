#pragma once
// An unattended run of the program: --autoplay, --games N, --until-gameover, --until-stage N.
// It watches the loop frame by frame (a frame listener), operates the main menu's autoplay switch
// (MainMenuScript::Autoplay, the very operation the menu's button calls) whenever "Main" opens
// while games are still to be played, tells the loop when the run's goal is met, and writes the
// one-line summary at the end.
//
// A game ends at its game over (the blackboard's `gameover`, set when the moon mission is
// complete) or, with --until-stage N, in the first frame of the "Game" scene in which
// `buildstation` is N or more. A game that ended at its game over goes on by itself (the
// game-over text, the full reset, "Main"); one that ended at the stage is finished with the same
// full reset (DashboardResetScript's GameCompleteReturntoMainMenu), so that the next game starts
// from an empty progress. After the last game the run stops: at once at the stage, and at the
// game over once "Main" has opened, so the store left holds what the game over leaves a player.
//
// Drones used: every rise of the blackboard's `lives` from one frame of the "Game" scene to the
// next (a loss of signal with the drone in focus adds one). Placing the construction fuel pod
// sets `lives` back to -3; that is no drone used, so the difference between the first and the
// last value would be wrong. The value the game scene loads from the store when it opens is the
// starting point, not a rise. Losses of signal: the loads of "Game" in which the blackboard's
// `resetdestroy` was set (only the loss-of-signal reset sets it). Stage times: the simulated time
// at which the build stage first rose above the highest reached so far in the run (the stage the
// first game opens at is not counted), so with several games they tell the first game's
// progress. Times are seconds: simulated (frames / 30) and wall clock.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.hpp"
#include "platform/GameLoop.hpp"
#include "platform/Handle.hpp"

namespace oy {

class StaticsnVariables;

class UnattendedRun : public FrameListener {
  public:
    explicit UnattendedRun(const CommandLineOptions& options);

    // Autoplay or an --until-* run: such a run ends with the summary.
    bool Summarised() const { return autoplay_ || hasGoal_; }
    // A goal (a stage, a game over, a number of games) that the run has to reach.
    bool HasGoal() const { return hasGoal_; }
    bool GoalReached() const { return goalReached_; }

    // Once the first scene is loaded: with --autoplay, switches the menu's autoplay on.
    void Begin(SceneDirector& director);
    void AfterFrame(GameLoop& loop) override;

    int DronesUsed() const { return dronesUsed_; }
    int LossesOfSignal() const { return lossesOfSignal_; }
    // Each stage reached with the simulated time it was reached at, in order.
    const std::vector<std::pair<int, double>>& StageTimes() const { return stageTimes_; }
    int Stage() const { return stage_; }
    int GamesEnded() const { return gamesEnded_; }

    // "autoplay: stage 4 reached in 1834.2 s simulated (2.1 s wall), 0 drones used, 0 losses of
    // signal, stages 1 at 612.0 s, 2 at 1203.5 s, 3 at 1620.1 s, 4 at 1834.2 s, state 0x..."
    std::string Summary(double simulatedSeconds, double wallSeconds, std::uint64_t stateHash) const;

  private:
    void SwitchAutoplayOn(Scene& menu);
    void EndGame(Scene& game, bool atStage);
    // Drones used, losses of signal and stage times, in every frame of "Game".
    void Watch(const GameLoop& loop);

    bool autoplay_;
    int games_;
    bool endsAtGameOver_;
    std::optional<int> untilStage_;
    bool hasGoal_;

    Ref<StaticsnVariables> board_;  // the game scene's blackboard, found once per load
    int loadsSeen_ = -1;            // the director's load count in the last frame
    bool lastFrameInGame_ = false;  // the last frame ended in the "Game" scene
    bool gameEndedInThisLoad_ = false;
    int lastLives_ = 0;
    int dronesUsed_ = 0;
    bool signalLostInThisLoad_ = false;
    int lossesOfSignal_ = 0;
    std::optional<int> highestStage_;
    std::vector<std::pair<int, double>> stageTimes_;
    int stage_ = 0;
    int gamesEnded_ = 0;
    bool awaitingMenu_ = false;  // the last game is over; the run ends when "Main" opens
    bool goalReached_ = false;
};

}  // namespace oy
