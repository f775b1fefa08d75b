#pragma once
// A shape on a scene object: a box or a circle, solid (the ground, the pad, decks: bodies rest
// on it and bounce off it) or a trigger (it only reports what it touches). Shapes belong to the
// body of their object or of the nearest ancestor with one; a shape with no body above it stands
// still where its object stands and follows the object when the object is moved by hand.
//
// Size and offset are in the object's own units and grow with its scale. A shape takes part only
// while it is enabled and its object is active.
//
// Contacts: the scripts of both objects hear OnTriggerContact when a trigger begins to touch
// another object's shape, and OnTriggerLeave when it stops (or when either shape is disabled,
// deactivated or destroyed; the destroyed object's own scripts hear nothing, since destruction
// calls no step). Two solid shapes only collide; they report nothing. The shapes of one object
// never touch each other.

#include <cstdint>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

class b2Fixture;
class b2Body;

namespace oy {

class PhysicsBody;
class PhysicsWorld;

enum class ShapeKind { Box, Circle };

class Shape : public Component {
  public:
    ~Shape() override;

    ShapeKind Kind() const { return kind_; }
    bool IsTrigger() const { return trigger_; }
    // Box: full width and height. Circle: x is the radius.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // The body this shape belongs to (null while it stands still without one).
    PhysicsBody* Body() const { return body_; }
    std::uint32_t Id() const { return id_; }

  protected:
    Shape(ShapeKind kind, Vec2 size, Vec2 offset, bool trigger);
    void OnAttached() override;
    void OnOwnerDestroying() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld& World() const;

    ShapeKind kind_;
    Vec2 size_;
    Vec2 offset_;
    bool trigger_;
    bool enabled_ = true;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    std::uint32_t id_;

    // Kept by the world: the fixture, the Box2D body it hangs on, and what it was built from.
    b2Fixture* fixture_ = nullptr;
    b2Body* nativeBody_ = nullptr;
    b2Body* stillBody_ = nullptr;      // own static body while no PhysicsBody is above
    unsigned long syncedVersion_ = 0;  // for the still body: the transform version in Box2D
    unsigned long seenHierarchy_ = 0;  // Transform::HierarchyVersion() when body_ was looked up
    PhysicsBody* body_ = nullptr;
    Vec3 builtRelative_;  // pose relative to the body's object (x, y, angle)
    Vec3 builtScale_;
    bool rebuild_ = true;  // size, offset or material changed
    bool attached_ = false;
};

// A shape that reports contacts and lets everything pass.
class TriggerShape : public Shape {
  public:
    TriggerShape(ShapeKind kind, Vec2 size, Vec2 offset = {}) : Shape(kind, size, offset, true) {}
};

// A shape that bodies collide with.
class SolidShape : public Shape {
  public:
    SolidShape(ShapeKind kind, Vec2 size, Vec2 offset = {}) : Shape(kind, size, offset, false) {}
};

}  // namespace oy
