#pragma once
// The transform of a scene object: its place in the hierarchy (parent and children) and its pose
// relative to the parent: local position, Euler angles in degrees about x, y and z, local scale.
//
// The world is 2D: a parent's z angle turns and its x/y scale stretches what hangs below it; the
// x and y angles of parent and child simply add (they are kept for the values the game
// publishes, such as a vehicle's Euler rotation, and for flips of a picture). World poses are
// cached and recomputed only after the object or an ancestor moved.

#include <string_view>
#include <vector>

#include "platform/Math.hpp"

namespace oy {

class SceneObject;

enum class Space { World, Self };

class Transform {
  public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // World space.
    Vec3 Position() const { return World().position; }
    void SetPosition(Vec3 position);
    Vec3 EulerAngles() const { return World().euler; }
    void SetEulerAngles(Vec3 degrees);
    // The world angle about the screen axis, in [0, 360).
    float Angle() const { return NormalizeDegrees(World().euler.z); }
    void SetAngle(float degrees);
    Vec3 LossyScale() const { return World().scale; }
    Quaternion Rotation() const { return Quaternion::FromEuler(World().euler); }
    // The object's own axes in world space (unit vectors).
    Vec2 Right() const;
    Vec2 Up() const;
    // A point given in this object's own space, in world space.
    Vec3 ToWorld(Vec3 localPoint) const;

    // Relative to the parent.
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 position);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 degrees);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale);

    // World position and angle about the screen axis at once (the physics' write-back).
    void SetPose(Vec3 position, float angle);

    // Moves by a distance along the world axes, or along the object's own (turned) axes.
    void Translate(Vec3 delta, Space space = Space::Self);
    // Turns about the screen axis, counter-clockwise for positive degrees.
    void Rotate(float degrees);

    // Hierarchy. SetParent keeps the world pose unless keepWorldPose is false.
    SceneObject* Parent() const { return parent_; }
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    // A descendant by a path of names below this object ("Landing Pad/LaunchExhaust").
    SceneObject* Find(std::string_view path) const;

    // Counts every change of this transform or an ancestor's; the physics compares it to know
    // whether an object was moved by hand.
    unsigned long Version() const { return World().version; }
    // Counts every change of any object's parent, anywhere.
    static unsigned long HierarchyVersion();

  private:
    struct WorldPose {
        Vec3 position;
        Vec3 euler;
        Vec3 scale{1, 1, 1};
        float cosZ = 1, sinZ = 0;
        unsigned long version = 0;
    };
    const WorldPose& World() const;
    void MarkDirty();

    SceneObject& owner_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};

    mutable WorldPose world_;
    mutable bool dirty_ = true;
};

}  // namespace oy
