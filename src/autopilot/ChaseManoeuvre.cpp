/*
 * Steps the chase once per physics tick: face the satellite, close in on each axis by speed bands,
 * then line up above it and sink until the capture reset is requested. It keeps no state itself;
 * progress lives in the pilot's xproximity, yproximity and xaligned, which ClearMovementState
 * resets.
 */
#include "autopilot/ChaseManoeuvre.hpp"

#include <cmath>

#include "autopilot/AutopilotSpace.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void ChaseManoeuvre::Step(AutopilotSpace& pilot) {
    const StaticsnVariables* board = pilot.Board();
    if (!board || board->satellitepayload) return;
    const SceneObject* satellite = pilot.satellite.Get();
    if (!satellite) {
        pilot.Choose(&AutopilotSpace::land);
        return;
    }
    pilot.rotatesouth = true;
    if (pilot.Heading() != kHeading) return;
    const PhysicsBody* body = pilot.srb2d.Get();
    const float t = body ? body->Velocity().x : 0.0f;
    const Vec3 s = satellite->transform.Position();
    const Vec2 at = pilot.DronePosition();
    // The offset is drone minus satellite: -3 means the drone is to the left and must move right.
    if (!pilot.xproximity) Horizontal(pilot, at.x - s.x, t);
    if (!pilot.yproximity) Vertical(pilot, at.y - s.y);
    if (pilot.xproximity && pilot.yproximity) Close(pilot, pilot.DronePosition().x - s.x, t);
}

void ChaseManoeuvre::Horizontal(AutopilotSpace& pilot, float o, float t) {
    if (const SpeedBand* band = BandFor(kHorizontal, std::fabs(o))) {
        pilot.moveright = o < 0;
        pilot.moveleft = o > 0;
        pilot.HorizontalBand(*band);
        return;
    }
    if (t == 0) return;  // a satellite at rest is never matched
    const float speed = std::fabs(t);
    // The band runs from the satellite's speed to one unit more: t of -2 gives 2 to 3, and 0.5
    // gives 0.5 to 1.5.
    pilot.HorizontalBand(speed, std::fabs(t + (t < 0 ? -1.0f : 1.0f)));
    pilot.moveleft = t < 0;
    pilot.moveright = t > 0;
    pilot.SetDroneVelocity({t, pilot.yvelocity});
    pilot.xproximity = true;
}

void ChaseManoeuvre::Vertical(AutopilotSpace& pilot, float l) {
    if (const SpeedBand* band = BandFor(kVertical, std::fabs(l))) {
        pilot.moveup = l < 0;
        pilot.movedown = l > 0;
        pilot.VerticalBand(*band);
    } else if (std::fabs(l) <= kLevelWithin) {
        pilot.VerticalBand(kLevel);
        pilot.StopVertical();
        // Level counts as reached only at exactly zero vertical speed, so the stop above repeats
        // until then.
        if (pilot.DroneVelocity().y == 0) pilot.yproximity = true;
    }
}

void ChaseManoeuvre::Close(AutopilotSpace& pilot, float o, float t) {
    if (!pilot.xaligned) {
        pilot.StopVertical();
        pilot.moveup = pilot.movedown = false;
    } else {
        pilot.VerticalBand(kSink);
        if (pilot.DroneVelocity().y > kSinkReached) {
            pilot.movedown = true;
        } else {
            // OnPhysics answers this request on the next tick through DockingResets.
            pilot.interstatial = true;
        }
    }
    // Against the satellite's motion the drone closes faster than it, with it slower.
    if (o > kFineFrom) {
        pilot.moveleft = true;
        // To the right of a satellite moving left, the drone must outrun it; if the satellite
        // moves right, it comes to meet the drone.
        pilot.HorizontalBand(t < 0 ? kCloseFaster : kCloseSlower);
    } else if (o < -kFineFrom) {
        pilot.moveright = true;
        pilot.HorizontalBand(t < 0 ? kCloseSlower : kCloseFaster);
    }
    // Runs once per chase; the fine correction above may still switch a controller on afterwards.
    if (std::fabs(o) <= kOverWithin && !pilot.xaligned) {
        pilot.moveleft = pilot.moveright = false;
        pilot.xaligned = true;
        pilot.SetDroneVelocity({t, pilot.yvelocity});
    }
}

}  // namespace oy
