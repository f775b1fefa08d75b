#pragma once
// Joins a drone to a transporter in mission two. The script sits on a child of the drone; when
// it touches a transporter's docking box (tag "TransporterDock", whose parent is the transporter)
// while the drone's own body moves slower than 1 unit/s both sideways and up or down (strictly),
// the drone and the transporter are replaced by one combined object made from a template where
// the transporter stood, turned as it was. A faster contact refuses the join and costs the drone
// 8 points of `damageindicator`, without a sound or a log line.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"
#include "platform/Template.hpp"

namespace oy {

class PhysicsBody;

class Mission2CommandModDockingScript : public Script {
  public:
    Template mission2transporter;  // scene-supplied: the drone and the transporter as one
    ObjectHandle parent;           // scene-supplied: the drone carrying this script
    Ref<PhysicsBody> rb2d;         // the body of `parent`, taken at start

    static constexpr float kJoinSpeed = 1;  // both components strictly below it
    static constexpr int kRefusedDamage = 8;

    void OnStart() override;
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
