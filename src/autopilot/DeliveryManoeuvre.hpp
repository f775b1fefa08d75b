#pragma once
// The delivery manoeuvre of the space autopilot: takes the docked payload (or captured junk) to
// the build location. Nose at 270 degrees (to the right), it approaches the aim point 20 left of
// and 20 below "SpaceTarget" on both axes at once with speed bands that narrow as it nears,
// stops within 3 units of the point on each axis, rises to the target's height, then creeps
// right at 0.3-0.5 units/s into the build location and raises the delivery-reset request once
// the creep has begun; the Build button (or the construction dock) takes the payload there.
// It acts only on ticks when the heading is exactly 270; runs while something is docked.
//
// In the game's flight model one tick of navigation thrust changes the speed by 0.156 (see
// GameDrone.hpp), so the creep from rest settles at 0.312, inside its band but short of the 0.5
// that raises the request: in mission one the build location's trigger (`autopilotfirstpod`)
// and the Build button end the delivery and start the reset instead.

#include "autopilot/AutopilotSpace.hpp"

namespace oy {

class DeliveryManoeuvre {
  public:
    static constexpr float kHeading = 270;
    // The aim point's offset from "SpaceTarget", world units.
    static constexpr float kAimBelow = 20;
    static constexpr float kAimLeft = 20;
    // The last band before the stop, by the side the drone comes from, and the stop window:
    // within kStopWithin units of the aim point an axis is stopped and done.
    static constexpr float kSlowWithin = 10;
    static constexpr float kStopWithin = 3;
    // The final rise to the target's height: fast until kRiseSlowBelow under it, slow after;
    // the drone is set onto the height once it is within kRiseSnap of it.
    static constexpr float kRiseSlowBelow = 5;
    static constexpr float kRiseSnap = 0.5f;
    // The creep into the build location, and the speed at which the reset is requested.
    static constexpr float kCreepMin = 0.3f;
    static constexpr float kCreepMax = 0.5f;
    static constexpr float kCreepReached = 0.5f;

    static void Step(AutopilotSpace& pilot);

  private:
    // One axis of the approach, by the offset from the aim point: true once it is stopped
    // within kStopWithin of it (the caller then marks it done).
    static bool Approach(AutopilotSpace& pilot, AutopilotSpace::Axis axis, float offset);
    static void FinalRise(AutopilotSpace& pilot, float ty);
    static void CreepIn(AutopilotSpace& pilot);
};

}  // namespace oy
