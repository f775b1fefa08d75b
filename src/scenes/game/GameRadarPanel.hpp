#pragma once
// The radar of the game scene's dashboard: the small radar in the right column (a scope with a
// turning sweep; tapping it opens and closes the large radar through the mission board's
// EnableRadar) and the large radar panel (a scope with the sixteen target indicators, each a dot
// in its kind's colour with a short label). Control path: Canvas/Dashboard/Radar/Scope.

namespace oy {

class Scene;
class SceneObject;
class StandardTaskScript;
struct GameDashboard;

void BuildRadar(Scene& scene, SceneObject& dashboard, const GameDashboard& out,
                StandardTaskScript& taskBoard);

}  // namespace oy
