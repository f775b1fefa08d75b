#pragma once
// The landing panel of the game scene's dashboard: the parachute button in its box beside the
// engine card ("Canvas/Dashboard/LanderControlPanel/Parachute/Deploy", an orange "PARACHUTE"
// while it is offered, greyed out otherwise), the gear label's colour on the GEAR button, and
// the landing panel's script (DashboardLand) with the eight flight buttons and the parachute
// button wired. The script's object ("Main Camera/LandingPanel") rides on the camera rig, so its
// height is where the camera looks, with the drone.

namespace oy {

class SceneObject;
class Scene;
struct GameDashboard;

void BuildLandingPanel(Scene& scene, const GameDashboard& dashboard, SceneObject& cameraRig);

}  // namespace oy
