#include "autopilot/DeliveryManoeuvre.hpp"

#include <cmath>

#include "autopilot/AutopilotSpace.hpp"
#include "autopilot/SpeedBands.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using Axis = AutopilotSpace::Axis;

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
    const float d = at.x - (target.x - kAimLeft);
    if (!pilot.xproximity && Approach(pilot, Axis::X, d)) {
        if (d < 0) {
            pilot.moveleft = pilot.moveright = false;
        } else {
            pilot.HorizontalBand(0, 0);  // the left controller stays on and holds vx at 0
        }
        pilot.xproximity = true;
    }
    const float b = at.y - (target.y - kAimBelow);
    if (!pilot.yproximity && Approach(pilot, Axis::Y, b)) {
        if (b < 0) pilot.HorizontalBand(0, 0);
        // Stopped means stopped: left on, the up or down controller would go on at its last band
        // (about a unit a second) while the other axis is still approaching, and a down
        // controller would later win over the rise's up controller.
        pilot.moveup = pilot.movedown = false;
        pilot.yproximity = true;
    }
    if (pilot.xproximity && pilot.yproximity && !pilot.xaligned) FinalRise(pilot, target.y);
    if (pilot.xaligned) CreepIn(pilot);
}

bool DeliveryManoeuvre::Approach(AutopilotSpace& pilot, Axis axis, float offset) {
    if (offset == 0) return false;
    const float distance = std::fabs(offset);
    const bool fromMinus = offset < 0;
    const SpeedBand* band =
        BandFor(axis == Axis::X ? bands::kStationApproachX : bands::kStationApproachY, distance);
    if (!band && distance > kStopWithin) band = fromMinus ? &kLastFromMinus : &kLastFromPlus;
    if (band) {
        pilot.*AutopilotSpace::Towards(axis, fromMinus) = true;
        pilot.Band(axis, *band);
        return false;
    }
    pilot.Stop(axis);
    return true;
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
