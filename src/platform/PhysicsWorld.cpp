#include "platform/PhysicsWorld.hpp"

#include <box2d/box2d.h>
#include <algorithm>
#include <cmath>

#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/Script.hpp"
#include "platform/Shape.hpp"

namespace oy {
namespace {

// Box2D's recommended iteration counts; more buys nothing for a handful of vehicles.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Box2D cannot make shapes of no size.
constexpr float kSmallest = 0.005f;

Shape* ShapeOf(b2Fixture* fixture) {
    return reinterpret_cast<Shape*>(fixture->GetUserData().pointer);
}

bool Near(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f &&
           std::fabs(a.z - b.z) < 1e-3f;
}

// The PhysicsBody that owns a Box2D body (null for a shape's own still body).
PhysicsBody* OwnerOf(b2Body* body) {
    return reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer);
}

// A shape's pose relative to the object of the body it hangs on: x, y and the angle z. Composed
// from the local poses in between, as the transforms compose them, and not from the difference
// of two world positions: far from the origin (the moon at 10000) that difference has lost its
// last digits and would differ from tick to tick, rebuilding the shape every tick.
Vec3 RelativePose(const SceneObject& shapeObject, const SceneObject& bodyObject) {
    const SceneObject* parent = shapeObject.transform.Parent();
    if (&shapeObject == &bodyObject || parent == nullptr) return {};
    const Vec3 above = RelativePose(*parent, bodyObject);
    const Vec3 scale = parent->transform.LossyScale();
    const Vec3 local = shapeObject.transform.LocalPosition();
    const Vec2 d = Rotate({local.x * scale.x, local.y * scale.y}, above.z);
    return {above.x + d.x, above.y + d.y, above.z + shapeObject.transform.LocalEulerAngles().z};
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
    bodies_.reserve(128);
    shapes_.reserve(256);
    // Room for a busy scene's contacts from the start, so a running game does not grow them.
    touching_.reserve(256);
    current_.reserve(256);
    events_.reserve(128);
    delivering_.reserve(128);
}

PhysicsWorld::~PhysicsWorld() = default;

Vec2 PhysicsWorld::Gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::AddBody(PhysicsBody& body) {
    bodies_.push_back(&body);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(PhysicsBody& body) {
    std::erase(bodies_, &body);
    // Box2D frees a body's fixtures with it: let the shapes forget theirs first.
    for (Shape* shape : shapes_) {
        if (shape->nativeBody_ == body.body_) DropFixture(*shape);
        if (shape->body_ == &body) shape->body_ = nullptr;
    }
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    structureDirty_ = true;
}

void PhysicsWorld::AddShape(Shape& shape) {
    shapes_.push_back(&shape);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveShape(Shape& shape) {
    DropFixture(shape);
    if (shape.stillBody_) {
        world_->DestroyBody(shape.stillBody_);
        shape.stillBody_ = nullptr;
    }
    std::erase(shapes_, &shape);
    std::erase_if(touching_, [&](const Pair& p) { return p.a == &shape || p.b == &shape; });
}

void PhysicsWorld::ShapeDestroying(Shape& shape) {
    // The partners hear of the end while the destroyed object can still be looked at.
    const ObjectHandle self = shape.Owner().Handle();
    for (std::size_t i = 0; i < touching_.size();) {
        const Pair pair = touching_[i];
        if (pair.a != &shape && pair.b != &shape) {
            ++i;
            continue;
        }
        touching_.erase(touching_.begin() + static_cast<std::ptrdiff_t>(i));
        const Shape* partner = pair.a == &shape ? pair.b : pair.a;
        Notify(partner->Owner().Handle(), self, false);
    }
}

void PhysicsWorld::DropFixture(Shape& shape) {
    if (!shape.fixture_) return;
    shape.nativeBody_->DestroyFixture(shape.fixture_);
    // The body it hung on, which need not be the one it belongs to now (it was moved to another).
    if (PhysicsBody* owner = OwnerOf(shape.nativeBody_)) owner->massDirty_ = true;
    shape.fixture_ = nullptr;
    shape.nativeBody_ = nullptr;
}

void PhysicsWorld::BuildFixture(Shape& shape, b2Body* target, Vec3 relative, Vec3 scale) {
    // The offset is a point in the object's own space: a mirrored object mirrors it, as it
    // mirrors its children. Sizes take the scale's magnitude.
    const Vec2 s{std::fabs(scale.x), std::fabs(scale.y)};
    const Vec2 center = Vec2{relative.x, relative.y} +
                        Rotate({shape.offset_.x * scale.x, shape.offset_.y * scale.y}, relative.z);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef def;
    if (shape.kind_ == ShapeKind::Box) {
        box.SetAsBox(std::max(shape.size_.x * s.x * 0.5f, kSmallest),
                     std::max(shape.size_.y * s.y * 0.5f, kSmallest), {center.x, center.y},
                     relative.z * kDegToRad);
        def.shape = &box;
    } else {
        circle.m_radius = std::max(shape.size_.x * std::max(s.x, s.y), kSmallest);
        circle.m_p.Set(center.x, center.y);
        def.shape = &circle;
    }
    def.isSensor = shape.trigger_;
    // Triggers weigh nothing; solid shapes share out the body's mass by their area.
    def.density = shape.trigger_ ? 0.0f : 1.0f;
    def.friction = shape.friction_;
    def.restitution = shape.bounciness_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&shape);
    shape.fixture_ = target->CreateFixture(&def);
    shape.nativeBody_ = target;
    shape.builtRelative_ = relative;
    shape.builtScale_ = scale;
    shape.rebuild_ = false;
    if (PhysicsBody* owner = OwnerOf(target)) owner->massDirty_ = true;
}

void PhysicsWorld::SyncBodies() {
    for (PhysicsBody* body : bodies_) {
        const SceneObject& object = body->Owner();
        const bool active = object.IsActive() && !object.IsDestroyPending();
        if (body->body_->IsEnabled() != active) body->body_->SetEnabled(active);
        // Moved by hand (or with a parent): teleport the body, keeping its velocity.
        body->TakeHandMove();
    }
}

void PhysicsWorld::SyncShapes() {
    for (Shape* shape : shapes_) {
        SceneObject& object = shape->Owner();
        // A body added or removed anywhere, or any object given a new parent: look for the body
        // this shape belongs to again.
        const unsigned long version = object.transform.Version();
        if (structureDirty_ || shape->seenHierarchy_ != Transform::HierarchyVersion()) {
            shape->body_ = object.GetInParents<PhysicsBody>();
            shape->seenHierarchy_ = Transform::HierarchyVersion();
        }
        if (!shape->enabled_ || !object.IsActive() || object.IsDestroyPending()) {
            DropFixture(*shape);
            continue;
        }
        b2Body* target;
        Vec3 relative;
        if (shape->body_) {
            if (shape->stillBody_) {
                DropFixture(*shape);
                world_->DestroyBody(shape->stillBody_);
                shape->stillBody_ = nullptr;
            }
            target = shape->body_->body_;
            relative = RelativePose(object, shape->body_->Owner());
        } else {
            const Vec3 p = object.transform.Position();
            const float angle = object.transform.EulerAngles().z * kDegToRad;
            if (!shape->stillBody_) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position.Set(p.x, p.y);
                def.angle = angle;
                shape->stillBody_ = world_->CreateBody(&def);
            } else if (shape->syncedVersion_ != version) {
                shape->stillBody_->SetTransform({p.x, p.y}, angle);
            }
            shape->syncedVersion_ = version;
            target = shape->stillBody_;
        }
        const Vec3 scale = object.transform.LossyScale();
        if (shape->fixture_ && shape->nativeBody_ == target && !shape->rebuild_ &&
            Near(relative, shape->builtRelative_) && scale == shape->builtScale_) {
            continue;
        }
        DropFixture(*shape);
        BuildFixture(*shape, target, relative, scale);
    }
    structureDirty_ = false;
    for (PhysicsBody* body : bodies_) body->ApplyMass();
}

void PhysicsWorld::WriteBack() {
    for (PhysicsBody* body : bodies_) {
        if (body->type_ == BodyType::Static || !body->body_->IsEnabled()) continue;
        Transform& transform = body->Owner().transform;
        const b2Vec2 p = body->body_->GetPosition();
        const float angle = NormalizeDegrees(body->body_->GetAngle() * kRadToDeg);
        const Vec3 old = transform.Position();
        if (old.x != p.x || old.y != p.y || transform.Angle() != angle) {
            transform.SetPose({p.x, p.y, old.z}, angle);
        }
        body->syncedVersion_ = transform.Version();
    }
}

PhysicsWorld::Pair PhysicsWorld::MakePair(Shape* a, Shape* b) {
    if (a->id_ > b->id_) std::swap(a, b);
    return {(static_cast<std::uint64_t>(a->id_) << 32) | b->id_, a, b};
}

void PhysicsWorld::QueryStillTrigger(Shape& trigger) {
    // Box2D makes no contacts between bodies that are not dynamic: test those pairs here.
    struct Query : b2QueryCallback {
        PhysicsWorld* world;
        Shape* trigger;
        bool ReportFixture(b2Fixture* fixture) override {
            const b2Body* other = fixture->GetBody();
            const b2Fixture* own = trigger->fixture_;
            if (other == own->GetBody() || other->GetType() == b2_dynamicBody) return true;
            // Each bodiless shape stands on a Box2D body of its own, so two shapes of one
            // object meet here; like the shapes of one body, they never touch each other.
            Shape* partner = ShapeOf(fixture);
            if (&partner->Owner() == &trigger->Owner()) return true;
            if (b2TestOverlap(own->GetShape(), 0, fixture->GetShape(), 0,
                              own->GetBody()->GetTransform(), other->GetTransform())) {
                world->current_.push_back(MakePair(trigger, partner));
            }
            return true;
        }
    } query;
    query.world = this;
    query.trigger = &trigger;
    world_->QueryAABB(&query, trigger.fixture_->GetAABB(0));
}

void PhysicsWorld::CollectPairs() {
    current_.clear();
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) continue;
        current_.push_back(MakePair(ShapeOf(a), ShapeOf(b)));
    }
    for (Shape* shape : shapes_) {
        if (shape->trigger_ && shape->fixture_ && shape->nativeBody_->GetType() != b2_dynamicBody) {
            QueryStillTrigger(*shape);
        }
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   current_.end());

    // Both lists are sorted: one walk finds what began and what ended.
    auto now = current_.begin();
    auto before = touching_.begin();
    auto record = [&](const Pair& p, bool begin) {
        events_.push_back({p.a->Owner().Handle(), p.b->Owner().Handle(), begin});
    };
    while (now != current_.end() || before != touching_.end()) {
        if (before == touching_.end() || (now != current_.end() && now->key < before->key)) {
            record(*now++, true);
        } else if (now == current_.end() || before->key < now->key) {
            record(*before++, false);
        } else {
            ++now;
            ++before;
        }
    }
    touching_.swap(current_);
}

void PhysicsWorld::Step(float dt) {
    SyncBodies();
    SyncShapes();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBack();
    CollectPairs();
}

void PhysicsWorld::Notify(ObjectHandle target, ObjectHandle other, bool begin) {
    SceneObject* receiver = target.Get();
    SceneObject* partner = other.Get();
    if (!receiver || !partner) return;
    // Destroying calls no step of the destroyed object's scripts: whether its shapes leave in the
    // step after Destroy() or when the object goes at the end of the tick, only partners hear it.
    if (!begin && receiver->IsDestroyPending()) return;
    // Index loop: a contact step may add components to its object.
    for (std::size_t i = 0; i < receiver->Components().size(); ++i) {
        auto* script = dynamic_cast<Script*>(receiver->Components()[i].get());
        if (!script || !script->IsCreated()) continue;
        if (begin) {
            script->OnTriggerContact(*partner);
        } else {
            script->OnTriggerLeave(*partner);
        }
    }
}

void PhysicsWorld::DeliverContacts() {
    delivering_.swap(events_);
    for (const Event& event : delivering_) {
        Notify(event.a, event.b, event.begin);
        Notify(event.b, event.a, event.begin);
    }
    delivering_.clear();
}

bool PhysicsWorld::AreTouching(const Shape& a, const Shape& b) const {
    const std::uint32_t lo = std::min(a.id_, b.id_), hi = std::max(a.id_, b.id_);
    const std::uint64_t key = (static_cast<std::uint64_t>(lo) << 32) | hi;
    return std::binary_search(touching_.begin(), touching_.end(), Pair{key, nullptr, nullptr});
}

}  // namespace oy
