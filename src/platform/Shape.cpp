/*
 * Ties a shape's life to the physics world of its owner's scene and marks property changes with a
 * flag. Attaching, the owner's destruction and the destructor call that world; the setters only
 * store values here.
 */
#include "platform/Shape.hpp"

#include "platform/PhysicsWorld.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace oy {
namespace {
std::uint32_t g_nextShapeId = 1;
}  // namespace

Shape::Shape(ShapeKind kind, Vec2 size, Vec2 offset, bool trigger)
    : kind_(kind), size_(size), offset_(offset), trigger_(trigger), id_(g_nextShapeId++) {}

Shape::~Shape() {
    // A shape that was never attached was never added, so there is nothing to remove.
    if (attached_) World().RemoveShape(*this);
}

PhysicsWorld& Shape::World() const {
    return OwnerScene().Physics();
}

void Shape::OnAttached() {
    attached_ = true;
    World().AddShape(*this);
}

void Shape::OnOwnerDestroying() {
    World().ShapeDestroying(*this);
}

void Shape::SetSize(Vec2 size) {
    size_ = size;
    rebuild_ = true;
}

void Shape::SetOffset(Vec2 offset) {
    offset_ = offset;
    rebuild_ = true;
}

void Shape::SetFriction(float friction) {
    friction_ = friction;
    rebuild_ = true;
}

void Shape::SetBounciness(float bounciness) {
    bounciness_ = bounciness;
    rebuild_ = true;
}

void Shape::SetEnabled(bool enabled) {
    // Leaves rebuild_ alone, since size, offset and material are unchanged.
    enabled_ = enabled;
}

}  // namespace oy
