#pragma once
// The test console of the game scene's dashboard: the TEST button in the tools box of the top
// row (left of the camera's button) and the console card it opens in the middle of the screen,
// with one button per launch reload operation and its own close button. The scene object
// "TestControl" carries the launch reload operations and the console's script.
//
// Control paths: Canvas/Dashboard/TestButton; Canvas/Dashboard/TestConsole/{Close, Payload,
// Satellite1, Satellite2, Build, FillStores, Fuel500, Damage8, ResetBuild}.

namespace oy {

class Scene;
class SceneObject;

void BuildTestConsole(Scene& scene, SceneObject& dashboard);

}  // namespace oy
