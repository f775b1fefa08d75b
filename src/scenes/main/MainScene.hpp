#pragma once
// "Main": the main menu, the first scene. Over a drifting star field a supply craft rises, brakes
// and docks with a slowly turning station; the menu column on the left starts or continues the
// game, opens the options page, the game's description and the video page, and exits; the
// supplies card at the bottom right shows the stored material and the vehicles left. A discreet
// emblem beside the title reveals the test pilot panel (autoplay, extra vehicles and the four
// progress presets) after a few taps.
//
// Control paths (for input scripts and tests):
//   Canvas/Menu/Start                      start or continue: opens Canvas/StartPanel
//   Canvas/StartPanel/Card/OnThePad        fade out, load "Game" on the launch pad
//   Canvas/StartPanel/Card/ConnectAtStation  the same in space (needs a vehicle left)
//   Canvas/StartPanel/Card/Close
//   Canvas/Menu/Options                    opens Canvas/Options (the options page)
//   Canvas/Options/Card/{Volume,Difficulty}  sliders 0..1 and 0..3
//   Canvas/Options/Card/{SaveandExit,ResetDefaultsPage,ResetDefault,ScoreTest}
//   Canvas/Menu/About, Canvas/Description/Card/Close
//   Canvas/Menu/Videos, Canvas/Menu/Exit
//   Canvas/ResetProgress, Canvas/ResetConfirm/Card/{Erase,Cancel}
//   Canvas/Menu/Emblem                     the reveal of Canvas/TestPilot
//   Canvas/TestPilot/Card/{Autoplay,ExtraVehicles,Five,StationNotBuilt,StationBuilt,Thirteen,
//                          Close}

namespace oy {

class Scene;

void BuildMainScene(Scene& scene);

}  // namespace oy
