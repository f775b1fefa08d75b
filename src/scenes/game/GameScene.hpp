#pragma once
// "Game": the game scene. It holds the game's state and flow (the blackboard, the build
// progress, the start on the pad or in space, the signal model and its reset, the interrupted
// fuel pod repair, the fade from black), the dashboard with its rocket and drone layouts, the
// system log, the alert banner, the signal bar, the launch panel and the camera controls, the
// loss-of-signal screen, the game-over text and the in-game menu; and the world of the launch:
// the camera rig, the sky, sea and coast (GameScenery), the launch site with its transporter
// (GameLaunchSite), and the rocket and drone templates (GameRocket). The draw order of the whole
// world is GameDrawOrder; where things stand is WorldLayout.
//
// Control paths besides the dashboard's (GameDashboardLayout.hpp):
//   Canvas/Dashboard/TopBar/Menu           opens and closes InGameMenu (also the Escape key)
//   InGameMenu/Card/{Resume,RestartMission,Training,MainMenu,Close}
// Named objects: "StaticsnVariables", "AnimationController", "GameManager", "SignalControl",
// "DashboardReset", "GameProtector", "LostSignal", "GameOverText", "FadeCover" (faded by the
// mission board).

namespace oy {

class Scene;

void BuildGameScene(Scene& scene);

}  // namespace oy
