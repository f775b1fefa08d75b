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

#include <vector>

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

    // Frames run so far, and the simulated time they add up to, across scene loads.
    long Frames() const { return frames_; }
    double RunTime() const { return static_cast<double>(frames_) / Clock::kFramesPerSecond; }

    SceneDirector& Director() { return director_; }

  private:
    SceneDirector& director_;
    std::vector<FrameListener*> listeners_;
    long frames_ = 0;
};

}  // namespace oy
