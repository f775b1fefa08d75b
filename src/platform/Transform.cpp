/*
 * Keeps each object's pose relative to its parent and derives the world pose from it on demand.
 * Setters for world values convert them to local ones through the parent's world pose; a change to
 * a local value marks the subtree dirty, and the next read recomputes what it needs from the
 * ancestors down. Only the z angle turns positions and directions; the x and y angles are merely
 * added up along the chain.
 */
#include "platform/Transform.hpp"

#include <algorithm>

#include "platform/SceneObject.hpp"

namespace oy {
namespace {
// Every recomputed world pose gets a new number, so a moved ancestor changes a child's Version().
unsigned long g_poseCounter = 0;
// Counts parent changes across all transforms, so a cached ancestor lookup can tell that it may be
// stale.
unsigned long g_hierarchyCounter = 0;
}  // namespace

unsigned long Transform::HierarchyVersion() {
    return g_hierarchyCounter;
}

const Transform::WorldPose& Transform::World() const {
    if (!dirty_) return world_;
    if (parent_ == nullptr) {
        world_.position = localPosition_;
        world_.euler = localEuler_;
        world_.scale = localScale_;
    } else {
        // The recursion brings every ancestor up to date first, so a clean transform never has a
        // dirty ancestor. MarkDirty relies on this when it stops early.
        const WorldPose& p = parent_->transform.World();
        // Scale, then turn, then move. With a parent at (10, 0), scale 2 and turned 90 degrees,
        // local (3, 0) scales to (6, 0), turns to (0, 6) and lands at (10, 6).
        const Vec2 scaled{localPosition_.x * p.scale.x, localPosition_.y * p.scale.y};
        world_.position = {p.position.x + scaled.x * p.cosZ - scaled.y * p.sinZ,
                           p.position.y + scaled.x * p.sinZ + scaled.y * p.cosZ,
                           p.position.z + localPosition_.z * p.scale.z};
        world_.euler = p.euler + localEuler_;
        world_.scale = {p.scale.x * localScale_.x, p.scale.y * localScale_.y,
                        p.scale.z * localScale_.z};
    }
    const float r = world_.euler.z * kDegToRad;
    world_.cosZ = std::cos(r);
    world_.sinZ = std::sin(r);
    world_.version = ++g_poseCounter;
    dirty_ = false;
    return world_;
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are dirty already, so the walk stops there.
    if (dirty_) return;
    dirty_ = true;
    for (SceneObject* child : children_) child->transform.MarkDirty();
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(Vec3 degrees) {
    localEuler_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    MarkDirty();
}

void Transform::SetPosition(Vec3 position) {
    if (parent_ == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const WorldPose& p = parent_->transform.World();
    const float dx = position.x - p.position.x;
    const float dy = position.y - p.position.y;
    // Undo the parent's turn, then its scale (a zero scale leaves that axis where it was).
    const float ux = dx * p.cosZ + dy * p.sinZ;
    // Inverse of the step in World(): for the parent at (10, 0), scale 2, turned 90 degrees, a
    // target of (10, 6) gives the offset (0, 6), turned back to (6, 0) and divided to local (3,
    // 0).
    const float uy = -dx * p.sinZ + dy * p.cosZ;
    auto unscale = [](float value, float scale, float fallback) {
        return scale != 0 ? value / scale : fallback;
    };
    SetLocalPosition({unscale(ux, p.scale.x, localPosition_.x),
                      unscale(uy, p.scale.y, localPosition_.y),
                      unscale(position.z - p.position.z, p.scale.z, localPosition_.z)});
}

void Transform::SetEulerAngles(Vec3 degrees) {
    // World angles are sums along the chain, so subtracting the parent's gives the local ones.
    SetLocalEulerAngles(parent_ ? degrees - parent_->transform.World().euler : degrees);
}

void Transform::SetPose(Vec3 position, float angle) {
    if (parent_ == nullptr) {
        // A root's local pose is its world pose: one change, one recompute.
        localPosition_ = position;
        // Only z is set; the x and y angles keep their values.
        localEuler_.z = angle;
        MarkDirty();
        return;
    }
    SetPosition(position);
    SetAngle(angle);
}

void Transform::SetAngle(float degrees) {
    // Starts from the world angles so that x and y survive the conversion back to local.
    Vec3 euler = EulerAngles();
    euler.z = degrees;
    SetEulerAngles(euler);
}

Vec2 Transform::Right() const {
    const WorldPose& w = World();
    return {w.cosZ, w.sinZ};
}

Vec2 Transform::Up() const {
    const WorldPose& w = World();
    return {-w.sinZ, w.cosZ};
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const WorldPose& w = World();
    const float sx = localPoint.x * w.scale.x, sy = localPoint.y * w.scale.y;
    return {w.position.x + sx * w.cosZ - sy * w.sinZ, w.position.y + sx * w.sinZ + sy * w.cosZ,
            w.position.z + localPoint.z * w.scale.z};
}

void Transform::Translate(Vec3 delta, Space space) {
    if (space == Space::World) {
        SetPosition(Position() + delta);
        return;
    }
    const WorldPose& w = World();
    // The delta is turned but not scaled: at 90 degrees, (1, 0) moves the object by (0, 1) in the
    // world, whatever its scale.
    const Vec3 worldDelta{delta.x * w.cosZ - delta.y * w.sinZ, delta.x * w.sinZ + delta.y * w.cosZ,
                          delta.z};
    SetPosition(w.position + worldDelta);
}

void Transform::Rotate(float degrees) {
    Vec3 euler = localEuler_;
    // The angle is not wrapped, so 350 plus 20 is stored as 370.
    euler.z += degrees;
    SetLocalEulerAngles(euler);
}

void Transform::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too. Without
    // this check World() and MarkDirty() could recurse forever around a cycle. A null parent skips
    // the loop and makes the object a root.
    for (SceneObject* p = parent; p; p = p->transform.parent_) {
        assert(p != &owner_ && "a scene object cannot become its own descendant");
        if (p == &owner_) return;
    }
    // Read before the links change, because afterwards the pose would be computed from the new
    // parent.
    const Vec3 position = Position();
    const Vec3 euler = EulerAngles();
    if (parent_) std::erase(parent_->transform.children_, &owner_);
    parent_ = parent;
    if (parent_) parent_->transform.children_.push_back(&owner_);
    ++g_hierarchyCounter;
    dirty_ = false;  // force the walk below to reach every descendant
    MarkDirty();
    if (keepWorldPose) {
        // Position and angles are converted for the new parent; the local scale is kept, so the
        // world scale can change.
        SetPosition(position);
        SetEulerAngles(euler);
    }
    // Called last, when the links and the pose are final.
    owner_.HierarchyChanged();
}

SceneObject* Transform::Find(std::string_view path) const {
    const SceneObject* node = &owner_;
    // An empty path returns the owner itself, and "a/" finds the same object as "a". Among
    // children of equal name the first one wins and is not revisited, so "a/b" gives null when
    // only a second "a" has a "b".
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const SceneObject* next = nullptr;
        for (const SceneObject* child : node->transform.children_) {
            if (child->Name() == part) {
                next = child;
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return const_cast<SceneObject*>(node);
}

}  // namespace oy
