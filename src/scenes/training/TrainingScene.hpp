#pragma once
// "Training": a practice course for flying the drone, reached from the game's in-game menu
// (and --scene Training). The drone starts in space by the build site with full tanks; five
// rings are flown through in order (thrust, turn, slide, main engine, and a stop held for two
// seconds in the last), against a clock with the session's best time. The same builders as the
// game scene make the camera and backdrop, the dashboard in its drone layout (GameFlightDeck)
// and the drone (DroneTemplate, with a small probe the rings sense). Nothing of it writes the
// settings store: a lost run (drone lost, out of fuel, out of the course area) restarts the
// course, not the game's loss of signal. Where things stand: TrainingLayout; draw order:
// TrainingDrawOrder; the course's scripts: src/missions/Training*.
//
// Control paths besides the dashboard's (GameDashboardLayout.hpp):
//   Canvas/Dashboard/TopBar/Menu                opens InGameMenu (also the Escape key)
//   InGameMenu/Card/{Resume,Restart,MainMenu,Close}
//   FinishCard/Card/{FlyAgain,MainMenu}         shown at the finish
// Named objects: "StaticsnVariables", "DashboardReset", "LaunchReload" (where the camera first
// looks: the start), "SpaceTarget" (kept on the next ring), "Course" with "Ring1".."Ring5",
// "NextRingArrow", "NextRingPointer", "TrainingRun", "Canvas/Dashboard/LaunchPanel/Course" (the
// course card), "LostRun", "FinishCard".

namespace oy {

class Scene;

void BuildTrainingScene(Scene& scene);

}  // namespace oy
