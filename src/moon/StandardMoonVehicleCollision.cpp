/*
 * Judges what the vehicle's body touches and passes the result on to markers, power and banner.
 * The tag is refreshed every frame from the docking state. A contact that counts calls Hit first
 * and Damage second, so the display is worked out after the hit.
 */
#include "moon/StandardMoonVehicleCollision.hpp"

#include "platform/DebugLog.hpp"
#include "state/AlertBanner.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardMoonVehicleCollision::OnStart() {
    damagepower = 100;
}

void StandardMoonVehicleCollision::OnFrame() {
    TagByDocking();
}

void StandardMoonVehicleCollision::OnTriggerContact(SceneObject& other) {
    const StaticsnVariables* board = Board();
    if (!board || !board->landerdocked) return;
    const bool gentle = InsideWindow();
    if (other.CompareTag(tag::kMoonLand)) {
        if (gentle) return;
        Hit(kCatastrophic, kCatastrophicLine);
    } else if (other.CompareTag(tag::kPlayerDockingBox) || other.CompareTag(tag::kPlayer)) {
        // Returns before Damage, so the drone's touch does not repeat the power report.
        DebugLog::Write("MoonVehicle touched by " + other.Name());
        return;
    } else {
        Hit(gentle ? kMajor : kCatastrophic, gentle ? kMajorLine : kCatastrophicLine);
    }
    Damage();
}

void StandardMoonVehicleCollision::Damage() {
    const StaticsnVariables* board = Board();
    if (!board || !board->landerdocked) return;
    const int d = S::damageindicator;
    // A false here ends without a report, and the banner needs a true from ReportPower.
    if (!ShowMarkers(damage, damagepower, d)) return;
    if (ReportPower(damagepower, d)) Alert().DamageAlert();
}

}  // namespace oy
