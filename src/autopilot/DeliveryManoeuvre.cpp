#include "autopilot/DeliveryManoeuvre.hpp"

#include <cmath>

#include "autopilot/AutopilotSpace.hpp"
#include "autopilot/SpeedBands.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {
// The band just before the stop, on either axis: coming from the minus side (from the left or
// from below) and from the plus side.
constexpr SpeedBand kLastFromMinus{DeliveryManoeuvre::kStopWithin, 1, 1.1f};
constexpr SpeedBand kLastFromPlus{DeliveryManoeuvre::kStopWithin, 1, 1.2f};
}  // namespace

void DeliveryManoeuvre::Step(AutopilotSpace& pilot) {
    const StaticsnVariables* board = pilot.Board();
    if (!board || !(board->payloadbool || board->satellitepayload)) return;
    pilot.rotate270 = true;
    if (pilot.Heading() != kHeading) return;
    Vec2 target;
    if (!pilot.TargetPosition(pilot.spacetarget, "spacetarget", target)) return;

    const Vec2 at = pilot.DronePosition();
    if (!pilot.xproximity) Horizontal(pilot, at.x - (target.x - kAimLeft));
    if (!pilot.yproximity) Vertical(pilot, at.y - (target.y - kAimBelow));
    if (pilot.xproximity && pilot.yproximity && !pilot.xaligned) FinalRise(pilot, target.y);
    if (pilot.xaligned) CreepIn(pilot);
}

void DeliveryManoeuvre::Horizontal(AutopilotSpace& pilot, float d) {
    if (d == 0) return;
    const float distance = std::fabs(d);
    const bool fromLeft = d < 0;
    bool AutopilotSpace::*controller =
        fromLeft ? &AutopilotSpace::moveright : &AutopilotSpace::moveleft;
    if (const SpeedBand* band = BandFor(bands::kStationApproachX, distance)) {
        pilot.*controller = true;
        pilot.HorizontalBand(*band);
    } else if (distance > kStopWithin) {
        pilot.*controller = true;
        pilot.HorizontalBand(fromLeft ? kLastFromMinus : kLastFromPlus);
    } else {
        pilot.StopHorizontal();
        if (fromLeft) {
            pilot.moveleft = pilot.moveright = false;
        } else {
            pilot.HorizontalBand(0, 0);  // the left controller stays on and holds vx at 0
        }
        pilot.xproximity = true;
    }
}

void DeliveryManoeuvre::Vertical(AutopilotSpace& pilot, float b) {
    if (b == 0) return;
    const float distance = std::fabs(b);
    const bool fromBelow = b < 0;
    bool AutopilotSpace::*controller =
        fromBelow ? &AutopilotSpace::moveup : &AutopilotSpace::movedown;
    if (const SpeedBand* band = BandFor(bands::kStationApproachY, distance)) {
        pilot.*controller = true;
        pilot.VerticalBand(*band);
    } else if (distance > kStopWithin) {
        pilot.*controller = true;
        pilot.VerticalBand(fromBelow ? kLastFromMinus : kLastFromPlus);
    } else {
        pilot.StopVertical();
        if (fromBelow) pilot.HorizontalBand(0, 0);
        // Stopped means stopped: left on, the up or down controller would go on at its last band
        // (about a unit a second) while the other axis is still approaching, and a down
        // controller would later win over the rise's up controller.
        pilot.moveup = pilot.movedown = false;
        pilot.yproximity = true;
    }
}

void DeliveryManoeuvre::FinalRise(AutopilotSpace& pilot, float ty) {
    pilot.StopHorizontal();
    pilot.moveleft = pilot.moveright = false;
    const Vec2 at = pilot.DronePosition();
    if (at.y < ty - kRiseSnap) {
        pilot.moveup = true;
        if (at.y < ty - kRiseSlowBelow) {
            pilot.VerticalBand(3, 4);
        } else {
            pilot.VerticalBand(0.2f, 0.4f);
        }
    } else {
        pilot.PlaceDrone({at.x, ty});
        pilot.moveup = false;
        pilot.SetDroneVelocity({0, 0});
        pilot.xaligned = true;
    }
}

void DeliveryManoeuvre::CreepIn(AutopilotSpace& pilot) {
    pilot.StopVertical();
    pilot.moveup = pilot.movedown = pilot.moveleft = false;
    pilot.moveright = true;
    pilot.HorizontalBand(kCreepMin, kCreepMax);
    if (pilot.DroneVelocity().x >= kCreepReached) pilot.interstatial2 = true;
}

}  // namespace oy
