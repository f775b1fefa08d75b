#pragma once
// The space launch panel on the dashboard ("Canvas/Dashboard/SpaceLaunch"), left under the
// system log where the pad's launch panel stands on Earth (hidden in space): the six bay buttons
// (usable for a parked drone), LAUNCH, NEW DRONE (from the construction pod, the game manager's
// LaunchfromPod) and PAD LAUNCH, with the STORES gauge that fills during a store-pod launch. Its
// script DashboardCommandModLaunch sits beside the card and is wired to the station's bays.

namespace oy {

class DashboardCommandModLaunch;
class SceneObject;
class Scene;
class StandardGameManager;
struct StationBays;
struct Template;

DashboardCommandModLaunch& BuildSpaceLaunchPanel(Scene& scene, SceneObject& dashboard,
                                                 StationBays& bays, StandardGameManager& manager,
                                                 Template drone);

}  // namespace oy
