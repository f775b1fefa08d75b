#pragma once
// "Game": the game scene. For now it holds the game's state and flow (the blackboard, the build
// progress, the start on the pad or in space, the signal model and its reset, the interrupted
// fuel pod repair, the fade from black), the dashboard with its rocket and drone layouts, the
// system log, the alert banner and the signal bar, the loss-of-signal screen, the game-over
// text and the in-game menu, over a sky-and-sea backdrop seen from the launch pad. The world of
// the launch, the drone and the station arrives with later pieces.
//
// Control paths besides the dashboard's (GameDashboardLayout.hpp):
//   Canvas/Dashboard/TopBar/Menu           opens and closes InGameMenu (also the Escape key)
//   InGameMenu/Card/{Resume,RestartMission,Training,MainMenu,Close}
// Named objects: "StaticsnVariables", "AnimationController", "GameManager", "SignalControl",
// "DashboardReset", "GameProtector", "FadingPanel", "LostSignal", "GameOverText", "FadeCover".

namespace oy {

class Scene;

void BuildGameScene(Scene& scene);

}  // namespace oy
