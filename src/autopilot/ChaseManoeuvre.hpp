#pragma once
// The chase of the space autopilot: with the nose down (heading 180) it flies to the satellite
// it follows ("satellite1"), matches the satellite's horizontal speed once within 30 units of
// it, stops level with it, closes the last units at a little more or less than the satellite's
// speed, and once right over it sinks at 0.5-0.9 units/s and raises the capture-reset request;
// the drone then coasts down onto the satellite, whose capture starts the delivery. A satellite
// at rest is never matched: the drone keeps passing it. Acts only at heading 180 exactly; runs
// while no satellite is carried. A satellite gone from the scene (captured by hand, say) ends
// the chase with the return to Earth.

#include "autopilot/SpeedBands.hpp"

namespace oy {

class AutopilotSpace;

class ChaseManoeuvre {
  public:
    static constexpr float kHeading = 180;
    // Towards the satellite, by the distance to it on each axis, far to near.
    static constexpr SpeedBand kHorizontal[] = {{800, 29, 30}, {500, 23, 25}, {200, 15, 16},
                                                {100, 12, 13}, {50, 9, 10},   {30, 8, 9}};
    static constexpr SpeedBand kVertical[] = {
        {500, 23, 25}, {200, 20, 21}, {100, 15, 16}, {50, 3, 4}, {30, 2, 3}};
    // Within kMatchWithin horizontally the satellite's speed is matched; within kLevelWithin
    // vertically the drone stops level with it.
    static constexpr float kMatchWithin = 30;
    static constexpr float kLevelWithin = 10;
    static constexpr SpeedBand kLevel{0, 0, 0.1f};
    // The fine approach: closing against the satellite's motion or with it.
    static constexpr float kFineFrom = 0.1f;
    static constexpr float kOverWithin = 0.05f;
    static constexpr SpeedBand kCloseFaster{0, 5.3f, 5.4f};
    static constexpr SpeedBand kCloseSlower{0, 4.6f, 4.7f};
    // The sink onto the satellite, and the speed at which the capture reset is requested.
    static constexpr SpeedBand kSink{0, 0.5f, 0.9f};
    static constexpr float kSinkReached = -0.5f;

    static void Step(AutopilotSpace& pilot);

  private:
    static void Horizontal(AutopilotSpace& pilot, float o, float t);
    static void Vertical(AutopilotSpace& pilot, float l);
    static void Close(AutopilotSpace& pilot, float o, float t);
};

}  // namespace oy
