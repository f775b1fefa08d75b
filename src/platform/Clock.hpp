#pragma once
// Simulated time of one scene: frames of 1/30 s and physics ticks of 1/50 s, counted in whole
// numbers so that time never drifts and every run with the same inputs sees the same values.
// Time() is the time since the scene loaded, as of the current frame.

namespace oy {

class Clock {
  public:
    static constexpr int kFramesPerSecond = 30;
    static constexpr int kPhysicsTicksPerSecond = 50;
    static constexpr float kFrameDelta = 1.0f / kFramesPerSecond;
    static constexpr float kPhysicsDelta = 1.0f / kPhysicsTicksPerSecond;

    double Time() const { return static_cast<double>(frames_) / kFramesPerSecond; }
    long Frames() const { return frames_; }
    long PhysicsTicks() const { return physicsTicks_; }
    float FrameDelta() const { return kFrameDelta; }
    float PhysicsDelta() const { return kPhysicsDelta; }

    // The loop's steps: a new frame begins, then it runs the physics ticks the time owes
    // (one or two per frame, 50 in every 30 frames).
    void BeginFrame() { ++frames_; }
    int OwedPhysicsTicks() const {
        return static_cast<int>(frames_ * kPhysicsTicksPerSecond / kFramesPerSecond -
                                physicsTicks_);
    }
    void CountPhysicsTick() { ++physicsTicks_; }

  private:
    long frames_ = 0;
    long physicsTicks_ = 0;
};

}  // namespace oy
