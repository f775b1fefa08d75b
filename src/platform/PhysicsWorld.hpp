#pragma once
// The physics of one scene: a Box2D world holding the scene's bodies and shapes, stepped once per
// physics tick, and the bookkeeping of which trigger touches what.
//
// Each step: hand-moved transforms are given to their bodies, shapes are (re)built where their
// object moved relative to its body, changed scale or was switched on or off; Box2D steps; the
// dynamic bodies' poses are written back to their transforms; then the touching pairs are found.
// Box2D reports pairs only where one body is dynamic, so triggers on bodies that are not (or on
// objects without a body) are tested against the other non-dynamic shapes by the world itself.
// DeliverContacts() then tells both objects' scripts of every pair that began or ended.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"

class b2World;
class b2Body;

namespace oy {

class PhysicsBody;
class Shape;

class PhysicsWorld {
  public:
    static constexpr Vec2 kDefaultGravity{0, -9.81f};

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    void Step(float dt);
    void DeliverContacts();

    // Pairs of shapes touching after the last step (one of them a trigger).
    std::size_t TouchingCount() const { return touching_.size(); }
    bool AreTouching(const Shape& a, const Shape& b) const;

    b2World& Native() { return *world_; }

  private:
    friend class PhysicsBody;
    friend class Shape;

    struct Pair {
        std::uint64_t key;
        Shape* a;
        Shape* b;
        bool operator<(const Pair& o) const { return key < o.key; }
    };
    struct Event {
        ObjectHandle a, b;
        bool begin;
    };

    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);
    void AddShape(Shape& shape);
    void RemoveShape(Shape& shape);
    void ShapeDestroying(Shape& shape);
    void StructureChanged() { structureDirty_ = true; }

    void SyncBodies();
    void SyncShapes();
    void BuildFixture(Shape& shape, b2Body* target, Vec3 relative, Vec3 scale);
    void DropFixture(Shape& shape);
    void WriteBack();
    void CollectPairs();
    void QueryStillTrigger(Shape& trigger);
    static Pair MakePair(Shape* a, Shape* b);
    static void Notify(ObjectHandle target, ObjectHandle other, bool begin);

    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> bodies_;
    std::vector<Shape*> shapes_;
    std::vector<Pair> touching_;  // sorted by key
    std::vector<Pair> current_;
    std::vector<Event> events_;
    std::vector<Event> delivering_;
    bool structureDirty_ = true;
};

}  // namespace oy
