/*
 * Decides whether a touching drone may dock, and swaps an accepted one for the parked drone.
 * TakeIn checks tag and speed, then sets the damage markers through SimulateDamage; its result
 * tells the derived trigger whether to go on with its own docking steps.
 */
#include "station/StationDockTrigger.hpp"

#include <cmath>

#include "launch/DashboardCommandModLaunch.hpp"
#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

void StationDockTrigger::OnCreate() {
    GameScript::OnCreate();
    commandmodlaunchpanel = FindScript<DashboardCommandModLaunch>();
    staticsnvariables = FindScript<S>();
}

int StationDockTrigger::MarkersFor(float damagepoints) {
    // 10 points and more: none; each point below 10 one more, all nine below 2.
    if (damagepoints >= 10) return 0;
    if (damagepoints < 2) return 9;
    // Rounding down counts a part-point as lost: 9.5 gives 10 - 9 = 1 marker, 2 gives 8.
    return 10 - static_cast<int>(std::floor(damagepoints));
}

void StationDockTrigger::SimulateDamage(float damagepoints) {
    const int shown = MarkersFor(damagepoints);
    // Sets every marker, hidden ones too, so a repeated call also clears markers after a repair.
    for (int i = 0; i < static_cast<int>(damage.size()); ++i) {
        Show(damage[static_cast<std::size_t>(i)], i < shown, "damage markers");
    }
}

bool StationDockTrigger::TakeIn(SceneObject& other) {
    if (!other.CompareTag(tag::kPlayerDockingBox)) return false;
    const bool slow = std::fabs(S::cmdmodxvelocity) < kFastestDocking &&
                      std::fabs(S::cmdmodyvelocity) < kFastestDocking;
    if (!slow) {
        TooFast();
        return false;
    }
    // The contact is only the docking box, so its parent has to go; without a parent the docking
    // still proceeds.
    if (SceneObject* drone = other.transform.Parent()) GetScene().Destroy(*drone);
    SimulateDamage(static_cast<float>(S::damageindicator));
    Show(dummycommandmod, true, "dummycommandmod");
    return true;
}

void StationDockTrigger::TooFast() {
    S::damageindicator -= kFastDockingDamage;
}

}  // namespace oy
