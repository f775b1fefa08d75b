#include "drone/StandardCommandModMover.hpp"

#include "platform/PhysicsBody.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardCommandModMover::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardCommandModMover::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
}

void StandardCommandModMover::OnPhysics() {
    if (!Need(rb2d, "physics body")) return;
    using S = StaticsnVariables;
    const Vec2 velocity = rb2d->Velocity();
    S::cmdmodxvelocity = velocity.x;
    S::cmdmodyvelocity = velocity.y;
    const Vec3 position = OwnTransform().Position();
    S::cmdmodx = position.x;
    S::cmdmody = position.y;
    S::cmdmodrotationz = rb2d->Rotation();
    S::cmdmodrotation = OwnTransform().EulerAngles();
}

}  // namespace oy
