/*
 * Swaps two objects for one when a drone meets a transporter gently enough. OnStart takes the
 * drone's body, whose velocity OnTriggerContact then tests before it replaces anything. Either all
 * of the swap happens or none of it.
 */
#include "station/Mission2CommandModDockingScript.hpp"

#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void Mission2CommandModDockingScript::OnStart() {
    if (SceneObject* drone = Need(parent, "parent")) rb2d = drone->Get<PhysicsBody>();
}

void Mission2CommandModDockingScript::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kTransporterDock)) return;
    const PhysicsBody* body = Need(rb2d, "rb2d");
    SceneObject* drone = Need(parent, "parent");
    SceneObject* transporter = Need(other.transform.Parent(), "transporter (the dock's parent)");
    if (!body || !drone || !transporter) return;
    const Vec2 v = body->Velocity();
    const bool gentle =
        v.x > -kJoinSpeed && v.x < kJoinSpeed && v.y > -kJoinSpeed && v.y < kJoinSpeed;
    if (!gentle) {
        StaticsnVariables::damageindicator -= kRefusedDamage;
        return;
    }
    // Checked before anything is destroyed, so without a template both craft stay in the scene.
    if (!Needs(mission2transporter, "mission2transporter")) return;
    // Position and angle are copied out first, because the new object needs them after the
    // transporter is destroyed.
    const Vec3 at = transporter->transform.Position();
    const float angle = transporter->transform.EulerAngles().z;
    GetScene().Destroy(*transporter);
    GetScene().Destroy(*drone);
    GetScene().Create(mission2transporter, at, angle);
}

}  // namespace oy
