#pragma once
// The navigation read-outs of the game scene's dashboard (see GameDashboardLayout.hpp for the
// regions): the speed and distance cards along the top, the mission clock, the artificial
// horizon, the main engine level, the drone's condition bar, the sixteen target buttons, and the
// thruster panel with its two power sliders and the button that opens it. Wires them into the
// navigation indicators (DashboardIndicators) and the horizon (ArtificialHorizon).

namespace oy {

class DashboardIndicators;
class Scene;
class SceneObject;
struct GameDashboard;

void BuildNavigationReadouts(Scene& scene, SceneObject& dashboard, const GameDashboard& out,
                             DashboardIndicators& indicators);

}  // namespace oy
