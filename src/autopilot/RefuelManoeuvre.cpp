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
    if (!pilot.xproximity || !pilot.yproximity) {
        Horizontal(pilot, at.x - (fuel.x - kAimLeft));
        Vertical(pilot, at.y - (fuel.y - kAimBelow));
    }
    if (pilot.xproximity && pilot.yproximity && !pilot.xaligned) Rise(pilot, fuel.y);
    if (pilot.xaligned) CreepIn(pilot);
}

void RefuelManoeuvre::Horizontal(AutopilotSpace& pilot, float f) {
    if (f == 0) return;
    (f < 0 ? pilot.moveright : pilot.moveleft) = true;
    const float distance = std::fabs(f);
    const float speed = std::fabs(pilot.DroneVelocity().x);
    if (const SpeedBand* band = BandFor(bands::kStationApproachX, distance)) {
        pilot.HorizontalBand(*band);
    } else if (distance > kDoneX) {
        if (speed > kTooFastX) {
            pilot.HorizontalBand(kCrawlX);
            // Coming from the right the approach counts as done already while it brakes.
            if (f > 0) pilot.xproximity = true;
        }
        if (speed <= kStopped) {
            pilot.xproximity = true;
            pilot.StopHorizontal();
        }
    }
}

void RefuelManoeuvre::Vertical(AutopilotSpace& pilot, float g) {
    if (g == 0) return;
    (g < 0 ? pilot.moveup : pilot.movedown) = true;
    const float distance = std::fabs(g);
    const float speed = std::fabs(pilot.DroneVelocity().y);
    if (const SpeedBand* band = BandFor(bands::kStationApproachY, distance)) {
        pilot.VerticalBand(*band);
    } else if (distance > kDoneY) {
        if (speed > kTooFastY) {
            pilot.VerticalBand(kCrawlY);
            pilot.yproximity = true;
        } else {
            pilot.yproximity = true;
            pilot.StopVertical();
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
