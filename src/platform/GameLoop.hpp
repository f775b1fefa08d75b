#pragma once
// The run loop, one frame at a time, so that a window, a headless run, a test or a browser's
// frame callback can all drive it. One frame, in this order:
//   1. the frame begins (the scene's clock moves on by 1/30 s) and input is applied
//      (the listeners' BeforeFrame: window events, an input script);
//   2. the physics ticks the time owes (one or two): scripts' physics step, the physics step,
//      the trigger contacts it found, deferred destruction;
//   3. the delayed calls that are due;
//   4. the frame ticks; 5. deferred destruction; sound moves on by the frame's time;
//   6. a requested scene change; 7. the settings store is saved if it changed;
//   8. the listeners' AfterFrame (drawing, screenshots).
// The loop never waits: pacing to real time is the window backend's business.
//
// Pause. While the game is paused (the scene's in-game menu is open, or the application is out of
// focus, hidden or in the background: see PauseState) a frame still counts towards RunTime() and
// still applies its input and button events, its scene change and its drawing, but the scene's
// clock does not move, and steps 2 to 4 and the sound are left out; only the scripts that run
// while paused get their frame tick. A frame whose clock had moved on when its input paused the
// game is finished when the game resumes, so a paused stretch leaves the simulation exactly
// where the same run without it would be.

#include <vector>

#include "platform/PauseState.hpp"
#include "platform/SceneDirector.hpp"

namespace oy {

class GameLoop;

class FrameListener {
  public:
    virtual ~FrameListener() = default;
    virtual void BeforeFrame(GameLoop& /*loop*/) {}
    // Every listener's BeforeFrame has run: the frame's input is complete.
    virtual void AfterInput(GameLoop& /*loop*/) {}
    virtual void AfterFrame(GameLoop& /*loop*/) {}
};

class GameLoop {
  public:
    explicit GameLoop(SceneDirector& director) : director_(director) {}

    void RunFrame();
    void AddListener(FrameListener& listener) { listeners_.push_back(&listener); }

    // Frames run so far, and the simulated time they add up to, across scene loads. Paused
    // frames count: input scripts and screenshots are timed by this.
    long Frames() const { return frames_; }
    double RunTime() const { return static_cast<double>(frames_) / Clock::kFramesPerSecond; }

    // Pausing for a reason and resuming. Menu goes to the active scene's own PauseState (a new
    // scene starts without it); the others are the application's. When a pause for focus,
    // hiding or the background begins, the settings store is saved: the app may not come back.
    void SetPaused(PauseReason reason, bool paused);
    bool IsPausedFor(PauseReason reason) const;
    bool IsPaused() const;
    // Paused by the application (focus, hiding, background): the window then says so.
    bool IsPausedByApplication() const { return application_.IsPaused(); }

    // The screen is kept awake while the scene asks for it (AppServices) and the app is not in
    // the background.
    bool KeepsScreenAwake() const;

    SceneDirector& Director() { return director_; }

  private:
    bool FrameOwed() const;

    SceneDirector& director_;
    std::vector<FrameListener*> listeners_;
    long frames_ = 0;
    PauseState application_;
    // The load (SceneDirector::LoadCount) whose scene's clock moved on for a frame whose ticks
    // have not run yet (the game paused in that frame's input); -1 when none is owed.
    int owedFrameLoad_ = -1;
};

}  // namespace oy
