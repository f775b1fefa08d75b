/*
 * A touch that TakeIn refuses ends here; otherwise the launch panel, if Need finds it, starts its
 * store-pod launch.
 */
#include "station/StationStorePodCollider.hpp"

#include "launch/DashboardCommandModLaunch.hpp"

namespace oy {

void StationStorePodCollider::OnTriggerContact(SceneObject& other) {
    if (!TakeIn(other)) return;
    if (DashboardCommandModLaunch* panel =
            Need(commandmodlaunchpanel, "DashboardCommandModLaunch")) {
        panel->LaunchFromStorePod();
    }
}

}  // namespace oy
