/*
 * Charges the vehicle for contacts at its gear and mutes its own trigger shape after each
 * activation. Activation switches the shape off and schedules the call that restores it, using the
 * reference taken on creation. Contacts then pass the docking test and the velocity window.
 */
#include "moon/StandardMoonVehicleDockedCollision.hpp"

#include "platform/Shape.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardMoonVehicleDockedCollision::OnCreate() {
    MoonCraftScript::OnCreate();
    gocollider = Object().Get<TriggerShape>();
}

void StandardMoonVehicleDockedCollision::OnActivate() {
    if (TriggerShape* shape = Need(gocollider, "gocollider")) shape->SetEnabled(false);
    Schedule("EnableCollider", kDeafSeconds, &StandardMoonVehicleDockedCollision::EnableCollider);
}

void StandardMoonVehicleDockedCollision::EnableCollider() {
    if (TriggerShape* shape = Need(gocollider, "gocollider")) shape->SetEnabled(true);
}

void StandardMoonVehicleDockedCollision::OnFrame() {
    TagByDocking();
}

void StandardMoonVehicleDockedCollision::OnTriggerContact(SceneObject& other) {
    const StaticsnVariables* board = Board();
    if (!board || !board->landerdocked) return;
    const bool gentle = InsideWindow();
    if (other.CompareTag(tag::kMoonLand)) {
        if (!gentle) Hit(kCatastrophic, kCatastrophicLine);
        // Leaves on gentle surface contacts too; falling through would charge a soft landing 5
        // points.
        return;
    }
    Hit(gentle ? kMajor : kCatastrophic, gentle ? kMajorLine : kCatastrophicLine);
}

}  // namespace oy
