#pragma once
// The mission board of the flight scenes, built onto the dashboard's task script
// (StandardTaskScript): the TASKS, MISSION and FADE buttons beside the system log, the fader
// panel with its slider (the dashboard's panel group follows it), the mission menu panel and the
// mission pop-up. The small radar's button (GameRadarPanel) already calls the board's
// EnableRadar.
//
// The menu panel, a large card in the middle of the screen: the TASK 1/2/3 tabs over the task
// list (a description and up to four lines with check boxes) and the supply gauges on the left;
// the POD, STATION and LANDER tabs over the status pages with their percentage and the life
// icons on the right; BRIEFING (the second flashing button), MAIN MENU and the close button
// along the top. The pages' pictures are StatusPageArt's pieces and the construction pod's own
// parts (GamePodParts), faint until built.
//
// The menu and the pop-up are siblings of the dashboard on the canvas, outside its panel group,
// so the fader never fades them (nor its own slider). A MissionBriefingCue makes the two buttons
// flash when the game scene starts at a build stage not cued before.
//
// Control paths: Canvas/MissionTools/{Tasks, Mission, Fade}; Canvas/FaderPanel/Fader;
// Canvas/MissionBoard/{Close, MainMenu, Briefing, Task1, Task2, Task3, Pod, Station, Lander};
// Canvas/MissionPopup/Card/Close. Pages: Canvas/MissionBoard/{PodPage, StationPage,
// LanderPage}.

namespace oy {

class Scene;
class SceneObject;

// Builds the board under `canvas`, after the dashboard: `dashboard` is the object that carries
// the dashboard's panel group and its StandardTaskScript.
void BuildMissionMenu(Scene& scene, SceneObject& canvas, SceneObject& dashboard);

}  // namespace oy
