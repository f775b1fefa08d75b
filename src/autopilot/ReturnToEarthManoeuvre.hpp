#pragma once
// The return to Earth of the space autopilot: with the drone's nose up (heading 0) it comes down
// to a hover 1200 above "EarthTarget" and lines up over it (both at once, with bands that narrow
// as it nears), then descends straight onto the target: 10-11 units/s down to 100 above it,
// then gear down (`reentry`) and a slow final descent, while the main engine's throttle is set
// from the sink rate. Once the recovery team has the drone (`recovery`), it raises the
// landing-stop request and tells the launch autopilot the landing is complete.
//
// The final descent: the last band above the ground is 2-3 units/s, which would touch down
// faster than 2 units/s, the hard landing that costs 10 condition points (a full drone lost on
// landing). Over the last kSoftFrom units the band is therefore kSoftMin-kSoftMax, a touch-down
// the recovery zone scores as soft.

#include "autopilot/SpeedBands.hpp"
#include "platform/Math.hpp"

namespace oy {

class AutopilotSpace;

class ReturnToEarthManoeuvre {
  public:
    static constexpr float kHeading = 0;
    // The hover height above "EarthTarget", world units.
    static constexpr float kHover = 1200;
    // Lined up: within kLinedUp units of the target horizontally.
    static constexpr float kLinedUp = 1;
    // Down to the hover while lining up: by the height h above it; stopped within kHoverStop.
    static constexpr SpeedBand kDownToHover[] = {{1000, 30, 31}, {300, 20, 21}, {100, 10, 11},
                                                 {50, 5, 6},     {10, 2, 3},    {1, 0.5f, 0.9f}};
    // Lining up, by the horizontal distance g: the 2-3 band stays for the last 10 units.
    static constexpr SpeedBand kLineUp[] = {
        {1000, 30, 31}, {300, 20, 21}, {100, 10, 11}, {50, 5, 6}, {0, 2, 3}};
    // Down to the hover once lined up: 20-21 until 200 above it.
    static constexpr SpeedBand kDownLinedUp{200, 20, 21};
    // The final descent: by the height above the target.
    static constexpr float kGearDownWithin = 100;
    static constexpr SpeedBand kDescent{kGearDownWithin, 10, 11};
    static constexpr SpeedBand kApproach{0, 2, 3};
    // The last units: soft (the zone scores a touch-down at or above -1 unit/s as soft). Near
    // the ground the thrusters change the speed by at least 0.156 a tick, so braking from 3 to
    // 0.9 takes about 0.3 s and half a unit; 6 units (the feet stand 0.47 above the mark) leave
    // room for that and cost only a few seconds at the slow band.
    static constexpr float kSoftFrom = 6;
    static constexpr SpeedBand kSoft{0, 0.5f, 0.9f};
    // Throttle by sink rate: 0 while sinking slower than kThrottleOffAbove; otherwise the last
    // row whose speed the drone sinks faster than.
    struct Throttle {
        float below;  // vy below this
        float level;
    };
    static constexpr float kThrottleOffAbove = -2;
    static constexpr Throttle kThrottle[] = {
        {-3, 0.2f}, {-5, 0.4f}, {-10, 0.6f}, {-15, 0.8f}, {-20, 1.0f}};

    static void Step(AutopilotSpace& pilot);
    // The throttle for sink rate vy, or the level kept when no rule applies.
    static float ThrottleFor(float vy, float kept);

  private:
    static void Approach(AutopilotSpace& pilot, Vec2 at, Vec2 target);
    static void FinalDescent(AutopilotSpace& pilot, Vec2 at, Vec2 target);
};

}  // namespace oy
