#pragma once
// The launch panel and the camera controls of the game scene's dashboard.
//
// The launch panel (left column, under the system log): the three steps of the pad sequence as
// chips ("InPlace", "Fueled", "Retract": black while pending, green when done), the buttons
// ROLL OUT (brings the rocket), GO, ABORT and TO SPACE (the jump to a game in space), and the
// launch stress bar. Its script, DashboardLaunch, sits on the panel's place holder and shows and
// hides the card inside it. Control paths: Canvas/Dashboard/LaunchPanel/Card/{RollOut, Go,
// Abort, SpaceLaunch}.
//
// The camera controls (top right): CAM opens a card with the zoom and the two offset sliders
// and the presets NEAR, NORMAL, FAR and FLIP (the half-turn view). Control paths:
// Canvas/Dashboard/TopBar/ToolButtons/{Camera, CameraCard/...}.

#include "platform/Handle.hpp"
#include "platform/Template.hpp"

namespace oy {

class CameraScript;
class DashboardLaunch;
class Scene;
class SceneObject;
struct LaunchSite;

DashboardLaunch& BuildLaunchPanel(Scene& scene, SceneObject& place, const LaunchSite& site,
                                  Template rocket);

void BuildCameraControls(Scene& scene, SceneObject& toolButtons, CameraScript& camera);

}  // namespace oy
