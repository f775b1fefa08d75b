/*
 * Keeps a scene object's transform and its Box2D body in step, with syncedVersion_ holding the
 * transform version the two last agreed on. When the versions differ, the transform was moved
 * elsewhere: pose reads then answer from it, and calls that depend on the pose hand it to Box2D
 * first. OnAttached creates the native body that the setters use directly, so they must come after
 * it. Angles are degrees in the interface and radians in Box2D.
 */
#include "platform/PhysicsBody.hpp"

#include <box2d/box2d.h>

#include "platform/PhysicsWorld.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace oy {
namespace {

b2BodyType NativeType(BodyType type) {
    switch (type) {
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

PhysicsBody::PhysicsBody(BodyType type) : type_(type) {}

PhysicsBody::~PhysicsBody() {
    // body_ is null if the component was never attached. RemoveBody makes the shapes drop their
    // fixtures before Box2D frees them.
    if (body_) World().RemoveBody(*this);
}

PhysicsWorld& PhysicsBody::World() const {
    return OwnerScene().Physics();
}

void PhysicsBody::OnAttached() {
    b2BodyDef def;
    def.type = NativeType(type_);
    const Vec3 position = Owner().transform.Position();
    def.position.Set(position.x, position.y);
    def.angle = Owner().transform.Angle() * kDegToRad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = fixedRotation_;
    // Sleeping bodies would miss a gravity change or a teleport; the game has few bodies.
    def.allowSleep = false;
    def.enabled = Owner().IsActive();
    // PhysicsWorld follows this pointer from a Box2D body back to its PhysicsBody; a shape's own
    // still body leaves it null.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = World().Native().CreateBody(&def);
    // The body was created at this pose, so it must not count as a hand move.
    syncedVersion_ = Owner().transform.Version();
    World().AddBody(*this);
}

void PhysicsBody::SetType(BodyType type) {
    type_ = type;
    body_->SetType(NativeType(type));
    // Box2D recomputes the mass from the fixtures when the type changes, so the chosen mass has to
    // be put back.
    massDirty_ = true;
    ApplyMass();
}

Vec2 PhysicsBody::Velocity() const {
    const b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void PhysicsBody::SetVelocity(Vec2 velocity) {
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

float PhysicsBody::AngularVelocity() const {
    return body_->GetAngularVelocity() * kRadToDeg;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void PhysicsBody::SetMass(float mass) {
    // Zero or less becomes 0.0001, as ApplyMass needs a positive mass to hand on.
    mass_ = mass > 0 ? mass : 0.0001f;
    massDirty_ = true;
    ApplyMass();
}

void PhysicsBody::ApplyMass() {
    if (!massDirty_ || type_ != BodyType::Dynamic) return;
    massDirty_ = false;
    // Drops the earlier scaling so that the fixtures' own values are read: with mass 4, inertia 2
    // and a chosen mass of 10, the inertia becomes 2 x 10 / 4 = 5.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0) {
        // Keep the shapes' distribution of mass, scaled to the chosen total.
        data.I *= mass_ / data.mass;
    } else {
        // Only triggers (or nothing): a unit disc's inertia.
        data.center.SetZero();
        data.I = 0.5f * mass_;
    }
    data.mass = mass_;
    body_->SetMassData(&data);
}

void PhysicsBody::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    body_->SetLinearDamping(drag);
}

void PhysicsBody::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    body_->SetAngularDamping(drag);
}

void PhysicsBody::SetGravityScale(float scale) {
    gravityScale_ = scale;
    body_->SetGravityScale(scale);
}

void PhysicsBody::SetFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    body_->SetFixedRotation(fixed);
    // Box2D resets the mass data when this flag changes, which would discard the chosen mass.
    massDirty_ = true;
    ApplyMass();
}

void PhysicsBody::AddForce(Vec2 force) {
    body_->ApplyForceToCenter({force.x, force.y}, true);
}

void PhysicsBody::AddForceAlongOwnAxes(Vec2 force) {
    // GetWorldVector turns the force by the body's angle, so a hand turn must reach Box2D first.
    TakeHandMove();
    body_->ApplyForceToCenter(body_->GetWorldVector({force.x, force.y}), true);
}

void PhysicsBody::AddTorque(float torque) {
    body_->ApplyTorque(torque, true);
}

bool PhysicsBody::MovedByHand() const {
    return Owner().transform.Version() != syncedVersion_;
}

void PhysicsBody::TakeHandMove() {
    const Transform& transform = Owner().transform;
    const unsigned long version = transform.Version();
    if (version == syncedVersion_) return;
    const Vec3 p = transform.Position();
    body_->SetTransform({p.x, p.y}, transform.EulerAngles().z * kDegToRad);
    syncedVersion_ = version;
}

float PhysicsBody::Rotation() const {
    if (MovedByHand()) return Owner().transform.Angle();
    // Box2D's angle keeps growing past a full turn: 370 degrees reads as 10.
    return NormalizeDegrees(body_->GetAngle() * kRadToDeg);
}

void PhysicsBody::SetRotation(float degrees) {
    // Otherwise GetPosition below would give the place before a hand move, and recording the new
    // version would hide that move from the next step.
    TakeHandMove();
    const float angle = NormalizeDegrees(degrees);
    body_->SetTransform(body_->GetPosition(), angle * kDegToRad);
    Owner().transform.SetAngle(angle);
    syncedVersion_ = Owner().transform.Version();
}

Vec2 PhysicsBody::Position() const {
    if (MovedByHand()) return Owner().transform.Position().XY();
    const b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void PhysicsBody::SetPosition(Vec2 position) {
    TakeHandMove();
    body_->SetTransform({position.x, position.y}, body_->GetAngle());
    const Vec3 old = Owner().transform.Position();
    Owner().transform.SetPosition({position.x, position.y, old.z});
    // Writing the transform may change its version; recording it keeps this placement from looking
    // like a hand move.
    syncedVersion_ = Owner().transform.Version();
}

}  // namespace oy
