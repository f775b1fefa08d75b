#pragma once
// The 2D rigid body of a scene object, simulated by the scene's physics world (Box2D).
// Units: world units, seconds, degrees; forces in mass x units / s^2 applied for one physics
// tick (add them every tick for a steady thrust). Gravity is (0, -9.81) times the gravity scale.
// Drag slows the body by v / (1 + dt x drag) per tick.
//
// The object's transform stays the truth scripts read: after every physics step the body's pose
// is written to it, and a transform moved by hand moves the body at the next step (keeping its
// velocity); until then Position(), Rotation(), the turns and the own-axis forces already go by
// the moved transform. Shapes on the object and on descendants without a body of their own
// belong to it.

#include "platform/Component.hpp"
#include "platform/Math.hpp"

class b2Body;

namespace oy {

class PhysicsWorld;

enum class BodyType { Static, Kinematic, Dynamic };

class PhysicsBody : public Component {
  public:
    explicit PhysicsBody(BodyType type = BodyType::Dynamic);
    ~PhysicsBody() override;

    BodyType Type() const { return type_; }
    void SetType(BodyType type);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // Mass in mass units; shapes give the body its moment of inertia, scaled to this mass.
    float Mass() const { return mass_; }
    void SetMass(float mass);
    float LinearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool FixedRotation() const { return fixedRotation_; }
    void SetFixedRotation(bool fixed);

    // Forces for this tick: along the world axes, or along the body's own (turned) axes.
    void AddForce(Vec2 force);
    void AddForceAlongOwnAxes(Vec2 force);
    void AddTorque(float torque);

    // The body's angle about the screen axis in [0, 360), and a turn to an absolute angle.
    float Rotation() const;
    void SetRotation(float degrees);
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    b2Body* Native() const { return body_; }

  protected:
    void OnAttached() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld& World() const;
    void ApplyMass();
    // The transform was moved by hand since Box2D last had its pose; TakeHandMove gives Box2D
    // that pose now (a turn, a placement or a force along the own axes in the same tick needs it).
    bool MovedByHand() const;
    void TakeHandMove();

    BodyType type_;
    float mass_ = 1;
    float linearDrag_ = 0;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    b2Body* body_ = nullptr;           // made by the world when the body is attached
    unsigned long syncedVersion_ = 0;  // the transform version last given to Box2D
    bool massDirty_ = true;            // its shapes changed: scale the inertia to the mass again
};

}  // namespace oy
