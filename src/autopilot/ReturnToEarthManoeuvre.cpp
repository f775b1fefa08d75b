/*
 * Brings the drone down in two phases that share the pilot's xproximity and yproximity flags.
 * Approach sinks and lines up until both are set, then FinalDescent takes over in the same tick,
 * steering only vertically and setting the shared throttle level. Once recovery is set, neither
 * phase runs any more.
 */
#include "autopilot/ReturnToEarthManoeuvre.hpp"

#include "autopilot/AutopilotSpace.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

void ReturnToEarthManoeuvre::Step(AutopilotSpace& pilot) {
    S* board = pilot.Board();
    if (!board) return;
    if (board->recovery) {
        pilot.interstatial4 = true;
        board->landingcompleted = true;
        return;
    }
    // The steps run whatever the heading; the controllers act only once it is reached.
    pilot.rotate180 = true;
    Vec2 target;
    if (!pilot.TargetPosition(pilot.earthtarget, "earthtarget", target)) return;
    const Vec2 at = pilot.DronePosition();
    if (!pilot.xproximity || !pilot.yproximity) Approach(pilot, at, target);
    if (pilot.xproximity && pilot.yproximity) FinalDescent(pilot, pilot.DronePosition(), target);
}

void ReturnToEarthManoeuvre::Approach(AutopilotSpace& pilot, Vec2 at, Vec2 target) {
    const float hover = target.y + kHover;
    if (at.y > hover) {
        const float h = at.y - hover;
        pilot.movedown = true;
        // xproximity still has its value from before this tick's horizontal part below. Once lined
        // up, a drone 150 above the hover already counts as done in height and keeps sinking.
        if (!pilot.xproximity) {
            if (const SpeedBand* band = BandFor(kDownToHover, h)) {
                pilot.VerticalBand(*band);
            } else {
                pilot.StopVertical();
                pilot.yproximity = true;
            }
        } else if (h > kDownLinedUp.beyond) {
            pilot.VerticalBand(kDownLinedUp);
        } else {
            pilot.yproximity = true;  // without stopping: the descent goes on from here
        }
    }
    const float g = target.x - at.x;
    if (g > kLinedUp || g < -kLinedUp) {
        (g > 0 ? pilot.moveright : pilot.moveleft) = true;
        // The row is never null: the distance is above kLinedUp and the last row of kLineUp
        // reaches down to 0, so that row must stay.
        pilot.HorizontalBand(*BandFor(kLineUp, g > 0 ? g : -g));
    } else {
        pilot.StopHorizontal();
        pilot.xproximity = true;
        pilot.moveleft = pilot.moveright = false;
    }
}

void ReturnToEarthManoeuvre::FinalDescent(AutopilotSpace& pilot, Vec2 at, Vec2 target) {
    S* board = pilot.Board();
    const float above = at.y - target.y;
    if (above > 0) {
        pilot.movedown = true;
        pilot.moveup = false;
        if (above > kDescent.beyond) {
            pilot.VerticalBand(kDescent);
        } else {
            pilot.VerticalBand(above > kSoftFrom ? kApproach : kSoft);
            board->reentry = true;
        }
    }
    if (above <= kGearDownWithin) {
        S::mainenginethrustlevel = ThrottleFor(pilot.DroneVelocity().y, S::mainenginethrustlevel);
    }
}

float ReturnToEarthManoeuvre::ThrottleFor(float vy, float kept) {
    float level = kept;
    if (vy > kThrottleOffAbove) level = 0;
    // Rows run from slow to fast sinking and the last match wins, so their order matters: at vy
    // -12 the first three hold and the level is 0.6. From -3 to -2 no rule applies and the kept
    // level stands.
    for (const Throttle& rule : kThrottle) {
        if (vy < rule.below) level = rule.level;
    }
    return level;
}

}  // namespace oy
