#pragma once
// The launch panel of the game scene: it runs a rocket launch from the Earth pad as a fixed
// sequence. "InPlace" brings the rocket on the transporter onto the pad, three fuel arms and a
// walkway swing in and fill the tanks ("Fueled"), the arms and walkways swing out ("Retract"),
// GO starts the 10-second countdown (the rocket ignites 5 s after GO and is released at 10 s,
// StandardRocketMovement), and the launch clamps open. During the climb it scores the launch
// stress from the rocket's tilt against the ideal tilt for its height and aborts the launch when
// the stress is used up or the rocket falls back; the abort sends the rocket through the three
// separations within 1.2 s and flies the drone home at full throttle. It also offers the jump to
// a game in space once mission two is open.
//
// Pad sequence (`triggerlaunch`, class-wide): 0 idle -> 1 transporter driving in -> 2 rocket on
// the pad, fuelling -> 3 tanks full, gangways retracting -> 4 GO announced.
//
// The buttons call the public operations; the autopilot presses the same ones. Pad machinery
// moves by fixed steps per frame tick. Scene parts the scene did not supply are reported once on
// the debug log and the steps that need them are skipped (a missing arm counts as in place).
// The script must not sit on `launchpanel` or below it: it hides that panel while the camera is
// high and has to keep ticking to show it again.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Template.hpp"
#include "platform/render/Color.hpp"
#include "state/GameScript.hpp"
#include "state/TankSizes.hpp"

namespace oy {

class AudioSource;
class Button;
class ClassValues;
class DashBoardScript;
class DashboardIndicators;
class Slider;
class StaticsnVariables;
class TextLabel;

class DashboardLaunch : public GameScript {
  public:
    // The class-wide values triggerlaunch and launchaborted, by name, for the tests' reset of
    // everything (DashboardLaunch.cpp; see ClassValues.hpp).
    static const ClassValues classValues;
    // Fields in the order of the data model; "scene" marks what the scene supplies.
    Ref<Button> one;                                  // scene: the "InPlace" button
    Ref<TextLabel> onetext;                           // scene: status texts of the three steps
    Ref<TextLabel> twotext;                           // scene
    Ref<TextLabel> threetext;                         // scene
    Ref<Button> go;                                   // scene: the GO button
    static inline int triggerlaunch = 0;              // pad sequence state, 0 to 4 (see above)
    Ref<Button> spacelaunch;                          // scene: jump to a game in space
    int gamestate = 0;                                // the stored build stage, read on creation
    ObjectHandle launchpanel;                         // scene: the panel itself
    bool countdown = false;                           // the countdown is running
    float countdowntimercurrent = kCountdownSeconds;  // seconds left (shown by the alert banner)
    float countdowntimerstarttime = 0;                // scene time at which GO was pressed
    float elapsedseconds = 0;                         // seconds since GO
    Ref<Button> abort;                                // scene: the abort button
    // Found on creation (and the log and the banner, GameScript).
    Ref<DashBoardScript> dashboardscript;
    Ref<DashboardIndicators> dashboardindicators;
    Ref<StaticsnVariables> staticsnvariables;
    int stressint = 0;                         // 1 while the stress alert is raised
    Ref<Slider> launchstress;                  // scene: the launch stress bar
    float launchstressvalue = kStressNone;     // 10 no stress, down to 0 (abort)
    float rotationreal = 0;                    // last usable tilt reference r of the stress formula
    int abortlaunchtrigger = 0;                // 1 once the abort has started in this scene
    static inline bool launchaborted = false;  // a launch was aborted (read by stage separation)
    ObjectHandle wheel1;                       // scene: the transporter's wheels
    ObjectHandle wheel2;                       // scene
    ObjectHandle wheel3;                       // scene
    float rotatespeed = kWheelSpin;            // wheel spin, degrees per second
    float movementspeed = kTransporterStep;    // transporter speed, units per frame
    ObjectHandle rocket;                       // scene: the rocket as carried on the transporter
    ObjectHandle platform;                     // scene: the transporter platform
    ObjectHandle platformbase;                 // scene: pad base with the transporter
    ObjectHandle reloadbase;                   // scene: pad base without it
    bool retractplatform = false;              // the empty transporter is driving away
    int intreload1 = 0;                        // 1 once the flying rocket has been created
    int intreload2 = 1;                        // 1 while it may still be created
    bool rocketinstantiation = false;          // the flying rocket must be created
    Template rocketprefab;                     // scene: the flying rocket
    ObjectHandle fuelarm1;                     // scene: fuel arms and walkways
    ObjectHandle fuelarm2;                     // scene
    ObjectHandle fuelarm3;                     // scene
    ObjectHandle astronautwalkway;             // scene
    ObjectHandle topwalkway;                   // scene
    ObjectHandle bracket1;                     // scene: the launch clamps
    ObjectHandle bracket2;                     // scene
    ObjectHandle bracket3;                     // scene
    int navmax = tank::kThrusters;             // tank targets: thrusters, main engine, stage 1
    int mainmax = tank::kMainEngine;
    int stage1max = tank::kRocketStage;
    int fuelstatus = 0;            // 1 while fuelling
    Ref<AudioSource> pressedbeep;  // scene: sounds
    Ref<AudioSource> fuelaudio;
    Ref<AudioSource> reloadtractoraudio;
    Ref<AudioSource> gangwayaudio;
    Ref<AudioSource> countdownaudio;
    Ref<AudioSource> seperation;  // not played by the launch panel

    // Colours of the step texts: black while pending, a dark green when done (the texts stand
    // on light chips, where a pure green would not read).
    static constexpr Color kPendingColor = Color::Black();
    static constexpr Color kDoneColor = Color::Hex(0x1f9d3a);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The panel's buttons.
    void LaunchButton1();   // "InPlace": the transporter brings the rocket
    void LaunchButtonGo();  // GO: countdown and launch
    void AbortLaunch();     // abort; also called by the panel itself, at most once per scene
    void SpaceLaunch();     // start the next game scene in space
    // Run by the panel at the start of fuelling and of retraction (and by the autopilot).
    void LaunchButton2();
    void LaunchButton3();

  private:
    // ---- Numbers of the pad sequence ----------------------------------------------------------
    static constexpr float kCountdownSeconds = 10;
    // Stress: 10 is none, 0 is used up; the banner warns below 3.
    static constexpr float kStressNone = 10;
    static constexpr float kStressWarning = 3;
    // Once in space the stress recovers by this much per frame.
    static constexpr float kStressRecovery = 0.2f;
    // The stress is scored between these heights (above the tower, below space); the ideal
    // tilt grows by one degree to the right for every 35 units of height above the floor.
    static constexpr float kStressFloor = 30;
    static constexpr float kStressCeiling = 1530;
    static constexpr float kHeightPerDegree = 35;
    static constexpr float kFullTurn = 360;
    static constexpr float kHalfTurn = 180;
    static constexpr float kQuarterTurn = 90;
    // A rocket falling between these heights has failed and is aborted.
    static constexpr float kFallAbortLow = 20;
    static constexpr float kFallAbortHigh = 1500;
    // The abort button works only with the camera between these heights; the panel is hidden
    // above the upper one.
    static constexpr float kAbortCameraLow = 100;
    static constexpr float kPanelCameraHigh = 1200;
    // The space start (startselector 1) needs a drone left (lives 2 or less) and the construction
    // fuel pod placed (build stage 4 or more).
    static constexpr int kStartInSpace = 1;
    static constexpr int kMostLivesUsedForSpace = 2;
    static constexpr int kSpaceBuildStage = 4;

  public:
    // The pad's numbers, public so that the launch site's layout is checked against them.
    // Transporter: stops on the pad at x -0.08, drives off to x 29.
    static constexpr float kPadX = -0.08f;
    static constexpr float kPlatformParkX = 29;
    static constexpr float kWheelSpin = 250;
    static constexpr float kTransporterStep = 0.2f;
    // Where the flying rocket is created: on the pad, upright.
    static constexpr Vec3 kRocketSpawn{-0.08f, 0, 0};
    // Arms, walkways and clamps move 0.02 units per frame.
    static constexpr float kArmStep = 0.02f;
    static constexpr float kArm1In = -1.22f;
    static constexpr float kArm2In = -1.37f;
    static constexpr float kArm3In = -1.34f;
    static constexpr float kWalkwayIn = -1.07f;
    static constexpr float kArm1Out = -2.06f;
    static constexpr float kArm2Out = -2.12f;
    static constexpr float kArm3Out = -2.06f;
    static constexpr float kWalkwayOut = -1.88f;
    static constexpr float kTopWalkwayOut = -2.89f;
    static constexpr float kBracket1Open = -1.95f;
    static constexpr float kBracket2Open = -1.95f;
    static constexpr float kBracket3Open = -2.06f;

  private:
    // Tanks are filled to their full sizes; what one frame of fuelling adds (1400 in 70 frames,
    // 10000 and 15000 in 25).
    static constexpr int kStageFuelStep = 20;
    static constexpr int kMainFuelStep = 400;
    static constexpr int kNavFuelStep = 600;
    // Delays: the transporter leaves 1 s after arriving; the abort's separations follow 1 s after
    // it and then 0.1 s apart; full throttle is five engine steps.
    static constexpr double kRetractDelay = 1;
    static constexpr double kAbortFirstDelay = 1;
    static constexpr double kAbortStepDelay = 0.1;
    static constexpr int kFullThrottleSteps = 5;

    // Delayed calls.
    void Retract();
    void Abort1();
    void Abort2();
    void Abort3();

    // The steps of a frame, in order.
    void AbortButtonRule(const StaticsnVariables& board);
    void PanelVisibility(const StaticsnVariables& board);
    void DroneLockOut(const StaticsnVariables& board);
    void CountdownStep();
    void StressAlertStep();
    void AutomaticAbort();
    void StressStep();
    void TransporterIn();
    void Arrival();
    void TransporterOut();
    void RocketCreation();
    void Fuelling(StaticsnVariables& board);
    void Retraction(StaticsnVariables& board);
    void Clamps(const StaticsnVariables& board);

    // Helpers; a missing part is reported once (Script::Need).
    void ShowStepTexts(Color one, Color two, Color three);
    void ShowText(const Ref<TextLabel>& label, std::string_view text, Color color,
                  std::string_view name);
    void SpinWheels(float degrees);
    // Moves a part along world x by `step` while it has not reached `target` from its side;
    // true when it moved. A missing part counts as arrived.
    bool MoveToward(const ObjectHandle& part, float target, float step, std::string_view name);
    // The part's world x, or `fallback` when the scene has no such part.
    float XOf(const ObjectHandle& part, float fallback) const;
    // The blackboard, or null (reported once) when the scene has none.
    StaticsnVariables* Board();
};

}  // namespace oy
