#pragma once
// Placing a vehicle: the placement autopilots do not steer, they put a vehicle at a known point
// with a heading and a small velocity and let the scene's own contacts do the rest. A placement
// sets the object's position to (x, y, 0), its rotation to (0, 0, heading) and its body's
// velocity; the body follows the moved transform at the next physics step, keeping the velocity.
//
// A placement takes the vehicle out of whatever carried it: the construction dock's carry
// (`fixvehicle`, which sets the drone's velocity every tick until the dock's exit lets it go)
// ends, so the placement's velocity holds and the flight buttons are free again. Without that a
// drone placed away mid-carry would drift on at the carry's speed with its buttons locked.
//
// Units: world units, degrees about the screen axis (0 to 360), world units per second.

#include <cmath>

#include "platform/Math.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

struct Placement {
    Vec2 position;
    float heading;
    Vec2 velocity;
};

// The drone in front of the construction dock, nose right and drifting in at 1 unit a second,
// so that what it carries is fed into the recycle pod: where both placement autopilots deliver.
inline constexpr Placement kIntoConstructionDock{{2994.42f, 5000}, 270, {1, 0}};

// The vehicle at `position` with `velocity`, keeping its rotation; without a body only the
// transform moves. `board` (may be null) is the blackboard whose dock carry ends.
inline void PlaceKeepingRotation(SceneObject& vehicle, PhysicsBody* body, Vec2 position,
                                 Vec2 velocity, StaticsnVariables* board) {
    if (board) board->fixvehicle = board->allbuttondisabled = false;
    vehicle.transform.SetPosition({position.x, position.y, 0});
    if (body) body->SetVelocity(velocity);
}

// The vehicle at `placement`, turned to its heading.
inline void Place(SceneObject& vehicle, PhysicsBody* body, const Placement& placement,
                  StaticsnVariables* board) {
    PlaceKeepingRotation(vehicle, body, placement.position, placement.velocity, board);
    vehicle.transform.SetEulerAngles({0, 0, placement.heading});
}

// The direction a vehicle at `heading` points its nose (heading 270: to the right).
inline Vec2 NoseDirection(float heading) {
    const float radians = heading * 3.14159265f / 180.0f;
    return {-std::sin(radians), std::cos(radians)};
}

}  // namespace oy
