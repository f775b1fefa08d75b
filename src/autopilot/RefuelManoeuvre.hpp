#pragma once
// The refuelling of the space autopilot: with the nose at 270 degrees (to the right) it
// approaches the point 20 left of and 20 below the station's refuelling point ("spacefuel") on
// both axes at once, brakes to a crawl in the last units, rises to the point's height and
// creeps right at 0.7-0.9 units/s into the fuel port, raising the refuel-reset request once the
// creep has begun; the reset waits there until both tanks are full. Acts only at heading 270.

#include "autopilot/SpeedBands.hpp"

#include "autopilot/AutopilotSpace.hpp"

namespace oy {

class RefuelManoeuvre {
  public:
    static constexpr float kHeading = 270;
    static constexpr float kAimLeft = 20;
    static constexpr float kAimBelow = 20;
    // The crawl near the aim point, by axis: within the station approach's last row and beyond
    // `doneBeyond` units, a drone faster than `tooFast` brakes to `band` (and the approach counts
    // as done while it brakes, except horizontally from the left); one at kStopped or slower is
    // stopped and done. Within `doneBeyond` nothing ends the axis.
    struct Crawl {
        AutopilotSpace::Axis axis;
        float doneBeyond;
        float tooFast;
        SpeedBand band;
        bool doneWhileBrakingFromMinus;
    };
    static constexpr float kStopped = 0.1f;
    static constexpr Crawl kCrawlX{AutopilotSpace::Axis::X, 1, 0.2f, {0, 0.05f, 0.1f}, false};
    static constexpr Crawl kCrawlY{AutopilotSpace::Axis::Y, 5, 0.1f, {0, 0, 0.1f}, true};
    // The rise to the port's height: fast until kRiseSlowBelow under it, then slow; level once
    // within kLevelWithin, and the rise stops kRiseStopBelow under it.
    static constexpr float kRiseSlowBelow = 5;
    static constexpr float kRiseStopBelow = 0.5f;
    static constexpr float kLevelWithin = 0.05f;
    static constexpr SpeedBand kRiseFast{0, 3, 4};
    static constexpr SpeedBand kRiseSlow{0, 0.2f, 0.4f};
    // The creep into the port, and the speed at which the reset is requested.
    static constexpr SpeedBand kCreep{0, 0.7f, 0.9f};
    static constexpr float kCreepReached = 0.7f;

    static void Step(AutopilotSpace& pilot);

  private:
    static void Approach(AutopilotSpace& pilot, const Crawl& crawl, float offset);
    static void Rise(AutopilotSpace& pilot, float fy);
    static void CreepIn(AutopilotSpace& pilot);
};

}  // namespace oy
