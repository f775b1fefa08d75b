#pragma once
// The dashboard of the game scene: where every control and read-out of the whole game stands,
// and the builder of its frame (the panel with its rocket and drone layouts, the system log, the
// alert banner and the signal bar). The areas other builders fill are made as boxes here, so
// each panel goes into its place instead of moving others: the launch panel and the camera
// controls (GameLaunchPanel) fill theirs; the read-outs, target buttons, radar, engine level and
// parachute stay empty boxes until their panels are built.
//
// Regions are given on the 1280 x 720 design canvas, each anchored to its own corner or edge: a
// wider screen (20:9) only widens the gaps in the middle, a taller one (4:3) the gap between the
// top and the bottom rows. Flight controls sit in the bottom corners under the thumbs, read-outs
// and the banner along the top, the log and the radar down the sides; every button is at least
// 56 pixels on both sides.
//
//   top:     [menu][log] [read-outs left]   [  banner  ]   [read-outs right] [tools]
//                                           [  signal  ]
//   left:    system log, launch panel      right: radar, target buttons
//   bottom:  rocket: steering slider     fuel (stages 1, 2)     eject stage 1, peak, panel
//            drone:  six thrusters       fuel (main, thrusters) engine level, gear, engine +/-
//
// The six thruster buttons are placed by where they push the drone: the left thruster (`left`,
// flag navthrustleft) pushes it to its right, so that button sits on the right of the cluster
// with an arrow to the right; the top-left thruster (`tleft`) turns it clockwise.
//
// The tools box holds the test console's TEST button on its left and the camera's on its right;
// the console (GameTestConsole) opens in the middle of the screen.
//
// Control paths: Canvas/Dashboard/RocketControlPanel/{Steering/Rotation, Eject/Stage1,
// Eject/Peak, Eject/Panel}; Canvas/Dashboard/LanderControlPanel/{Thrusters/Up, Thrusters/Down,
// Thrusters/Left, Thrusters/Right, Thrusters/TopLeft, Thrusters/TopRight, Engine/MainUp,
// Engine/MainDown, Engine/Gear}; Canvas/Dashboard/TopBar/{Menu, Log}; Canvas/Dashboard/TestButton;
// Canvas/Dashboard/TestConsole/{Close, Payload, Satellite1, Satellite2, Build, FillStores,
// Fuel500, Damage8, ResetBuild}.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/ui/UiLayout.hpp"

namespace oy {

class Button;
class DashBoardScript;
class DashboardAlerts;
class Scene;
class SceneObject;
class Slider;
class StandardLogControl;

namespace dash {

// A place on the canvas: anchor, offset from the anchor point and size, in logical pixels.
struct Region {
    Anchor anchor;
    Vec2 offset;
    Vec2 size;
};

inline constexpr float kEdge = 12;
inline constexpr float kGap = 8;

// Top row, 12 from the top edge.
inline constexpr Region kMenuButton{Anchor::TopLeft, {kEdge, kEdge}, {64, 64}};
inline constexpr Region kLogButton{Anchor::TopLeft, {84, kEdge}, {64, 64}};
inline constexpr Region kReadoutsLeft{Anchor::TopLeft, {160, kEdge}, {268, 92}};
inline constexpr Region kBanner{Anchor::Top, {0, kEdge}, {404, 54}};
inline constexpr Region kSignal{Anchor::Top, {0, 72}, {404, 32}};
inline constexpr Region kReadoutsRight{Anchor::TopRight, {-160, kEdge}, {268, 92}};
inline constexpr Region kToolButtons{Anchor::TopRight, {-kEdge, kEdge}, {136, 64}};
// The left place of the tools box: the test console's button.
inline constexpr Region kTestButton{Anchor::TopRight, {-kEdge - 72, kEdge}, {64, 64}};
// The test console: two columns of four 56-pixel buttons under a heading row, in the middle of
// the screen, clear of the tools box so its button still closes it.
inline constexpr Region kTestConsole{Anchor::Center, {0, 0}, {332, 340}};

// Left column under the top row: the log, then the launch panel down to the drone's thrusters.
inline constexpr Region kSystemLog{Anchor::TopLeft, {kEdge, 112}, {384, 300}};
inline constexpr Region kLaunchPanel{Anchor::TopLeft, {kEdge, 420}, {384, 124}};

// Top centre, under the signal bar: the mission clock.
inline constexpr Region kClock{Anchor::Top, {0, 108}, {404, 30}};

// Right column: the artificial horizon beside the small radar, then a 4 x 4 grid of 56-pixel
// target buttons; the large radar opens to their left, the thruster panel over the fuel panel.
inline constexpr Region kHorizon{Anchor::TopRight, {-168, 112}, {96, 148}};
inline constexpr Region kRadar{Anchor::TopRight, {-kEdge, 112}, {148, 148}};
inline constexpr Region kTargets{Anchor::TopRight, {-kEdge, 276}, {252, 252}};
inline constexpr Region kLargeRadar{Anchor::TopRight, {-272, 142}, {256, 266}};
inline constexpr Region kThrusterPanel{Anchor::Bottom, {0, -164}, {400, 148}};

// Bottom row, 12 from the bottom edge.
inline constexpr Region kSteering{Anchor::BottomLeft, {kEdge, -kEdge}, {420, 104}};
inline constexpr Region kEject{Anchor::BottomRight, {-kEdge, -kEdge}, {400, 104}};
inline constexpr Region kFuel{Anchor::Bottom, {0, -kEdge}, {344, 104}};
inline constexpr Region kThrusters{Anchor::BottomLeft, {kEdge, -kEdge}, {260, 160}};
inline constexpr Region kEngine{Anchor::BottomRight, {-kEdge, -kEdge}, {216, 160}};
// The parachute button, offered beside the gear while the drone falls too fast.
inline constexpr Region kParachute{Anchor::BottomRight, {-236, -kEdge}, {112, 68}};
// The drone's condition bar over its fuel panel, and the thruster-power button over the
// parachute's place.
inline constexpr Region kDamage{Anchor::Bottom, {0, -124}, {344, 36}};
inline constexpr Region kPowerButton{Anchor::BottomRight, {-236, -88}, {112, 60}};
// The Build button, offered at the build location: large, in the middle over the drone's
// condition bar, where the eye is while the drone is slowed to a stop.
inline constexpr Region kBuildButton{Anchor::Bottom, {0, -172}, {240, 72}};

// The thruster buttons: a 3 x 2 grid, and the engine card's two columns.
inline constexpr Vec2 kThrusterButton{76, 68};
inline constexpr Vec2 kEngineButton{96, 68};

// The rocket's steering slider: degrees per second the rocket turns at full deflection
// (positive leans it right). Keeping to the ideal tilt takes 0.86 degrees a second at full climb
// (one degree every 35 units at 30 units a second), the autopilot sets 2; 3 at the end leaves
// room to catch up and a fine touch in the middle.
inline constexpr float kSteeringRange = 3;

// The signal bar reads 0 to 10 (10 best).
inline constexpr float kSignalFull = 10;
// The damage bar reads the blackboard's damageindicator: 0 lost to 10 intact.
inline constexpr float kDamageFull = 10;

// The thruster panel's power sliders: 1 is the flight models' designed power (the drone turns
// 75 degrees a second); 0.2 still turns it 15 degrees a second for fine docking, and 2 doubles
// both thrusts for quick manoeuvres while staying controllable.
inline constexpr float kPowerMin = 0.2f;
inline constexpr float kPowerMax = 2;
inline constexpr float kPowerStart = 1;

// ---- Pad panels (GamePadPanels) -------------------------------------------------------------
// The PAD button of the rocket layout, under the target grid and over the eject card, opens the
// pad card: the mission image strip over the construction pod panel. The card stands right of
// the rocket on the pad (which the camera keeps left of the middle) and left of the target grid,
// over open sky and the hangar only.
inline constexpr Region kPadButton{Anchor::TopRight, {-kEdge, 536}, {120, 56}};
inline constexpr Region kPadCard{Anchor::Top, {164, 142}, {400, 448}};

// ---- Recovery ----------------------------------------------------------------------------------
// The two zones' skip buttons, shown after a landing, where the Build button stands (never at
// the same time: one is offered in orbit, the other on the ground), wide enough for its text.
inline constexpr Region kSkipRecovery{Anchor::Bottom, {0, -172}, {300, 72}};

// ---- Mission board (GameMissionMenu) ----------------------------------------------------------
// A column of three buttons right of the system log, under the mission clock's row: TASKS (the
// mission menu), MISSION (the briefing pop-up, one of the two flashing buttons) and FADE (the
// dashboard fader, whose upright slider opens beside the column, clear of the pad card). The
// menu panel and the pop-up are large cards in the middle of the screen, over the dashboard.
inline constexpr Region kMissionTools{Anchor::TopLeft, {404, 146}, {96, 184}};
inline constexpr Vec2 kMissionToolButton{96, 56};
inline constexpr Region kFaderPanel{Anchor::TopLeft, {508, 146}, {88, 240}};
inline constexpr Region kMissionBoard{Anchor::Center, {0, 0}, {1060, 640}};
inline constexpr Region kMissionPopup{Anchor::Center, {0, 0}, {1160, 680}};

// ---- Autopilot (GameAutoPilot) ---------------------------------------------------------------
// The AUTO switch: the fourth button of the mission board's column (under FADE, one row step
// of 64 down), on the dashboard itself so the rocket and the drone layouts both show it; clear
// of the system log and the launch panel on its left and of the fader's panel on its right.
inline constexpr Region kAutoPilotButton{Anchor::TopLeft, {404, 338}, {96, 56}};

}  // namespace dash

// What the builder made: the scripts on the dashboard and the boxes other panels go into.
struct GameDashboard {
    DashBoardScript* panel = nullptr;
    StandardLogControl* log = nullptr;
    DashboardAlerts* alerts = nullptr;
    Slider* signal = nullptr;
    Button* menuButton = nullptr;
    Button* logButton = nullptr;

    ObjectHandle readoutsLeft, readoutsRight, toolButtons, radar, targets, launchPanel;
    ObjectHandle engineLevel, parachute;
    // The two fuel panels' gauges, filled by the navigation indicators.
    Slider* stage1Fuel = nullptr;
    Slider* stage2Fuel = nullptr;
    Slider* mainFuel = nullptr;
    Slider* thrusterFuel = nullptr;
};

// Builds the dashboard under `canvas` ("Canvas/Dashboard") with its scripts wired: the panel
// (DashBoardScript), the system log (StandardLogControl) and the alert banner (DashboardAlerts).
GameDashboard BuildGameDashboard(Scene& scene, SceneObject& canvas);

}  // namespace oy
