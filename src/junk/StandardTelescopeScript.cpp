/*
 * Flies a telescope leftwards, brings it back in at the right, and publishes its position for the
 * dashboard. The object's name selects its entry in kTelescopes, which supplies the target number
 * and the parking place.
 */
#include "junk/StandardTelescopeScript.hpp"

#include <string>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {
namespace {

// The two telescopes by name: their target number and parking place.
struct TelescopeEntry {
    std::string_view name;
    int targetnumber;
    std::string_view place;  // under the parking places' folder
};
constexpr TelescopeEntry kTelescopes[] = {{"telescope1", target::kTelescope1, "Telescope1"},
                                          {"telescope2", target::kTelescope2, "Telescope2"}};

// Returns a pointer into the constant table, or null for a name that is not listed.
const TelescopeEntry* EntryFor(std::string_view name) {
    for (const TelescopeEntry& entry : kTelescopes) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

}  // namespace

void StandardTelescopeScript::OnStart() {
    speed = 15;
    // Kept so that each wrap brings the telescope back at its starting height.
    ystart = OwnTransform().Position().y;
    rb2d = Object().Get<PhysicsBody>();
    int1 = 0;
    int2 = 1;
}

void StandardTelescopeScript::OnFrame() {
    // An object with an unlisted name still flies and wraps, but neither parks nor publishes.
    const TelescopeEntry* entry = EntryFor(Object().Name());
    if (AutopilotOn()) {
        SetVelocity({0, 0});
        int1 = 1;
        if (int2 == 1 && entry)
            Park(std::string(name::kTestingPositions) + std::string(entry->place));
    } else {
        SetVelocity({-speed, 0});
        int1 = 0;
        int2 = 1;
    }
    // The wrap comes before the publishing, so the table gets the re-entry position in the same
    // frame.
    if (OwnTransform().Position().x < kWrapLeftOf)
        OwnTransform().SetPosition({kReenterX, ystart, 0});
    if (!entry) return;
    // Not null here: both entries hold telescope targets, which lie inside ForTarget's range.
    const StandardSatelliteControl::Coordinates& at =
        *StandardSatelliteControl::ForTarget(entry->targetnumber);
    const Vec3 position = OwnTransform().Position();
    *at.x = position.x;
    *at.y = position.y;
}

}  // namespace oy
