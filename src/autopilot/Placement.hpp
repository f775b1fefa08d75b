#pragma once
// Placing a vehicle: the placement autopilots do not steer, they put a vehicle at a known point
// with a heading and a small velocity and let the scene's own contacts do the rest. A placement
// sets the object's position to (x, y, 0), its rotation to (0, 0, heading) and its body's
// velocity; the body follows the moved transform at the next physics step, keeping the velocity.
//
// Units: world units, degrees about the screen axis (0 to 360), world units per second.

#include "platform/Math.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"

namespace oy {

struct Placement {
    Vec2 position;
    float heading;
    Vec2 velocity;
};

// The drone in front of the construction dock, nose right and drifting in at 1 unit a second,
// so that what it carries is fed into the recycle pod: where both placement autopilots deliver.
inline constexpr Placement kIntoConstructionDock{{2994.42f, 5000}, 270, {1, 0}};

// The vehicle at `placement`; without a body only the transform moves.
inline void Place(SceneObject& vehicle, PhysicsBody* body, const Placement& placement) {
    vehicle.transform.SetPosition({placement.position.x, placement.position.y, 0});
    vehicle.transform.SetEulerAngles({0, 0, placement.heading});
    if (body) body->SetVelocity(placement.velocity);
}

// The same, keeping the vehicle's rotation.
inline void PlaceKeepingRotation(SceneObject& vehicle, PhysicsBody* body, Vec2 position,
                                 Vec2 velocity) {
    vehicle.transform.SetPosition({position.x, position.y, 0});
    if (body) body->SetVelocity(velocity);
}

}  // namespace oy
