/*
 * Steers the drone into the fuel port in three phases, tracked by flags on the pilot that outlast
 * each call. Approach runs on both axes until xproximity and yproximity are set, Rise then works
 * until it sets xaligned, and CreepIn starts in that same tick.
 */
#include "autopilot/RefuelManoeuvre.hpp"

#include <cmath>

#include "autopilot/AutopilotSpace.hpp"

namespace oy {

void RefuelManoeuvre::Step(AutopilotSpace& pilot) {
    pilot.rotate270 = true;
    if (pilot.Heading() != kHeading) return;
    Vec2 fuel;
    if (!pilot.TargetPosition(pilot.spacefuel, "spacefuel", fuel)) return;
    const Vec2 at = pilot.DronePosition();
    // An axis already done is still steered while the other is not, so braking begun on it goes
    // on.
    if (!pilot.xproximity || !pilot.yproximity) {
        Approach(pilot, kCrawlX, at.x - (fuel.x - kAimLeft));
        Approach(pilot, kCrawlY, at.y - (fuel.y - kAimBelow));
    }
    if (pilot.xproximity && pilot.yproximity && !pilot.xaligned) Rise(pilot, fuel.y);
    if (pilot.xaligned) CreepIn(pilot);
}

void RefuelManoeuvre::Approach(AutopilotSpace& pilot, const Crawl& crawl, float offset) {
    if (offset == 0) return;
    const bool fromMinus = offset < 0;
    pilot.*AutopilotSpace::Towards(crawl.axis, fromMinus) = true;
    const float distance = std::fabs(offset);
    const float speed = std::fabs(pilot.Speed(crawl.axis));
    const bool x = crawl.axis == AutopilotSpace::Axis::X;
    if (const SpeedBand* band =
            BandFor(x ? bands::kStationApproachX : bands::kStationApproachY, distance)) {
        pilot.Band(crawl.axis, *band);
    } else if (distance > crawl.doneBeyond) {
        bool& done = x ? pilot.xproximity : pilot.yproximity;
        // With kCrawlX, a drone 8 units left of the aim point at speed 5 gets the 0.05-0.1 band
        // and is not yet done; at 0.1 or slower it is.
        if (speed > crawl.tooFast) {
            pilot.Band(crawl.axis, crawl.band);
            if (!fromMinus || crawl.doneWhileBrakingFromMinus) done = true;
        }
        if (speed <= kStopped) {
            done = true;
            pilot.Stop(crawl.axis);
        }
    }
}

void RefuelManoeuvre::Rise(AutopilotSpace& pilot, float fy) {
    const float y = pilot.DronePosition().y;
    if (y < fy - kRiseStopBelow) {
        pilot.moveup = true;
        pilot.movedown = pilot.moveleft = pilot.moveright = false;
        pilot.VerticalBand(y < fy - kRiseSlowBelow ? kRiseFast : kRiseSlow);
        pilot.StopHorizontal();
    }
    // With fy at 100 the rise is slow from 95 and gives no new command between 99.5 and 99.95;
    // from 99.95 up, even above the port, the drone counts as level.
    if (y >= fy - kLevelWithin) {
        pilot.StopVertical();
        pilot.xaligned = true;
    }
}

void RefuelManoeuvre::CreepIn(AutopilotSpace& pilot) {
    pilot.moveup = pilot.moveleft = pilot.movedown = false;
    pilot.moveright = true;
    pilot.HorizontalBand(kCreep);
    if (pilot.DroneVelocity().x >= kCreepReached) pilot.interstatial3 = true;
}

}  // namespace oy
