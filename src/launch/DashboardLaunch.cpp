/*
 * Runs a rocket launch from the pad as a chain of frame steps, with the stress display and abort
 * alongside. The static triggerlaunch carries the sequence: 1 brings the transporter in, 2 waits
 * for fuelling, 3 retracts the gangways and 4 leaves the go button ready. After the first button
 * the stages advance by themselves up to go, which starts the countdown that opens the clamps. An
 * abort, by button or by the automatic rule, runs once and continues through three delayed calls.
 */
#include "launch/DashboardLaunch.hpp"

#include <cmath>

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "platform/ClassValues.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AlertBanner.hpp"
#include "state/CameraFocus.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

// Both flags are static and so outlast a scene; OnCreate and OnStart put them back for each new
// launch.
const ClassValues DashboardLaunch::classValues{
    "DashboardLaunch", {{"triggerlaunch", &triggerlaunch}, {"launchaborted", &launchaborted}}};

void DashboardLaunch::OnCreate() {
    GameScript::OnCreate();
    dashboardscript = FindScript<DashBoardScript>();
    dashboardindicators = FindScript<DashboardIndicators>();
    staticsnvariables = FindScript<StaticsnVariables>();
    SetInteractable(abort, false, "abort");
    if (StaticsnVariables* board = Board()) board->rendezvous = false;
    abortlaunchtrigger = 0;
    launchaborted = false;
    // Read here because OnStart needs the build stage to decide whether a space launch is offered.
    gamestate = PlayerPrefsManager::GetStationBuild();
}

void DashboardLaunch::OnStart() {
    launchstressvalue = kStressNone;
    SetValue(launchstress, launchstressvalue, "launchstress");
    countdowntimercurrent = kCountdownSeconds;
    countdown = false;
    ShowStepTexts(kPendingColor, kPendingColor, kPendingColor);
    SetInteractable(go, false, "go");
    if (StaticsnVariables* board = Board()) board->earthlaunched = false;
    triggerlaunch = 0;
    // Fuelling compares these targets for equality, so each must be reachable in whole steps from
    // the fuel at the start. As an illustration, steps of 3 from 0 towards 100 would stop at 102
    // and never match.
    navmax = tank::kThrusters;
    mainmax = tank::kMainEngine;
    stage1max = tank::kRocketStage;
    fuelstatus = 0;
    rotatespeed = kWheelSpin;
    movementspeed = kTransporterStep;
    Show(launchpanel, StaticsnVariables::startselector != kStartInSpace, "launchpanel");
    SetInteractable(
        spacelaunch,
        StaticsnVariables::lives <= kMostLivesUsedForSpace && gamestate >= kSpaceBuildStage,
        "spacelaunch");
}

// The order of the steps matters. The drone lock-out follows the abort rule so that it has the
// last word on that button. Arrival follows the transporter's move, and rocket creation, fuelling
// and retraction follow arrival, so a finished stage hands over within the same frame. The stress
// alert and automatic abort judge the stress value left by the previous frame.
void DashboardLaunch::OnFrame() {
    StaticsnVariables* board = Board();
    if (!board) return;
    AbortButtonRule(*board);
    PanelVisibility(*board);
    DroneLockOut(*board);
    CountdownStep();
    StressAlertStep();
    AutomaticAbort();
    StressStep();
    TransporterIn();
    Arrival();
    TransporterOut();
    RocketCreation();
    Fuelling(*board);
    Retraction(*board);
    Clamps(*board);
}

// ---- Buttons -------------------------------------------------------------------------------

void DashboardLaunch::LaunchButton1() {
    Play(pressedbeep, "pressedbeep");
    triggerlaunch = 1;
    if (StaticsnVariables* board = Board()) board->camerafocus = focus::kLaunchPad;
    Log().LaunchPadUpdate("Launch reload initiated");
    StaticsnVariables::dashindicatortarget = target::kStation;
    // A second press would put triggerlaunch back to 1 and restart a sequence that is already
    // further on.
    SetInteractable(one, false, "one");
    SetInteractable(spacelaunch, false, "spacelaunch");
}

void DashboardLaunch::LaunchButton2() {
    fuelstatus = 1;
    Log().LaunchPadUpdate("Fuel-up initiated");
}

// Only writes the log; the movement itself is done by Retraction once triggerlaunch is 3.
void DashboardLaunch::LaunchButton3() {
    Log().LaunchPadUpdate("Retract gangways initiated");
}

void DashboardLaunch::LaunchButtonGo() {
    StaticsnVariables* board = Board();
    // The rocket ignites 5 s later and is released 10 s later (it watches earthlaunched).
    if (board) board->earthlaunched = true;
    Log().MissionControlUpdate("Launch sequence initiated");
    // CountdownStep measures from this moment, so a second press would start the count afresh; the
    // button is therefore switched off below.
    countdowntimerstarttime = static_cast<float>(Time());
    countdown = true;
    if (board) {
        board->dashtoggle = true;
        board->payloadbool = true;
    }
    Play(countdownaudio, "countdownaudio");
    SetInteractable(go, false, "go");
}

void DashboardLaunch::SpaceLaunch() {
    // The selector is static and survives the reload, where OnStart reads it to decide whether the
    // pad panel is shown.
    StaticsnVariables::startselector = kStartInSpace;
    CancelScheduled();
    LoadScene(scene::kGame);
}

// The abort button and AutomaticAbort both end here, the latter in every frame its condition
// holds, so abortlaunchtrigger lets only the first call through. The rocket's tanks are emptied at
// once, while the separation steps follow as Abort1, Abort2 and Abort3, each scheduling the next.
// Stopping the countdown before it reaches zero also keeps the clamps from opening.
void DashboardLaunch::AbortLaunch() {
    if (abortlaunchtrigger != 0) return;
    abortlaunchtrigger = 1;
    Play(pressedbeep, "pressedbeep");
    SetInteractable(abort, false, "abort");
    launchaborted = true;
    StaticsnVariables::rocketstage1fuel = 0;
    StaticsnVariables::rocketstage2fuel = 0;
    Schedule("Abort1", kAbortFirstDelay, &DashboardLaunch::Abort1);
    if (StaticsnVariables* board = Board()) board->payloadbool = false;
    countdown = false;
    if (DashboardIndicators* indicators = Need(dashboardindicators, "DashboardIndicators")) {
        indicators->aborttext = true;
    }
    Alert().AbortAlert();
    Log().RocketUpdate("Abort initiated");
}

// ---- Delayed calls -------------------------------------------------------------------------

void DashboardLaunch::Retract() {
    if (StaticsnVariables* board = Board()) board->camerafocus = focus::kRocket;
    // From now on TransporterOut drives the platform away, and it clears the flag itself once the
    // platform is parked.
    retractplatform = true;
}

void DashboardLaunch::Abort1() {
    // Stage 1 is dropped only while it is still attached.
    StaticsnVariables* board = Board();
    if (board && !board->stage2) {
        if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
            dashboard->Stage1Eject();
        }
    }
    // Outside the stage check, so the chain goes on even when stage 1 has already gone.
    Schedule("Abort2", kAbortStepDelay, &DashboardLaunch::Abort2);
    Log().RocketUpdate("Rocket seperation initiated");
}

void DashboardLaunch::Abort2() {
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->PeakEject();
    }
    Schedule("Abort3", kAbortStepDelay, &DashboardLaunch::Abort3);
    Log().RocketUpdate("Abort eject peak");
}

void DashboardLaunch::Abort3() {
    Log().RocketUpdate("Abort eject panels");
    StaticsnVariables::dashindicatortarget = target::kEarth;
    DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript");
    if (!dashboard) return;
    dashboard->PanelEject();
    // Throttles up step by step through the same call as the dashboard, and only after the panels
    // have been ejected.
    for (int step = 0; step < kFullThrottleSteps; ++step) dashboard->IncreaseMainEngine();
}

// ---- Frame steps ---------------------------------------------------------------------------

void DashboardLaunch::AbortButtonRule(const StaticsnVariables& board) {
    const float camera = board.cameramain1ypos;
    // Off takes precedence: outside the height band or after an abort the button is disabled
    // whatever payloadbool says. Inside the band it is enabled once LaunchButtonGo has set
    // payloadbool; while that is false the button keeps its state.
    if (camera <= kAbortCameraLow || camera >= kPanelCameraHigh || launchaborted) {
        SetInteractable(abort, false, "abort");
    } else if (board.payloadbool) {
        SetInteractable(abort, true, "abort");
    }
}

void DashboardLaunch::PanelVisibility(const StaticsnVariables& board) {
    Show(launchpanel, board.cameramain1ypos <= kPanelCameraHigh, "launchpanel");
}

// Repeated every frame while the camera is on the drone, so a button enabled by a later step is
// switched off again in the next frame.
void DashboardLaunch::DroneLockOut(const StaticsnVariables& board) {
    if (board.camerafocus != focus::kDrone) return;
    SetInteractable(go, false, "go");
    SetInteractable(one, false, "one");
    SetInteractable(spacelaunch, false, "spacelaunch");
    SetInteractable(abort, false, "abort");
    ShowStepTexts(kPendingColor, kPendingColor, kPendingColor);
}

// Recomputes the remainder from the start time instead of subtracting frame times, so rounding
// does not build up. The last step may land slightly below zero; the guard then leaves the value
// there, which is what Clamps waits for.
void DashboardLaunch::CountdownStep() {
    if (!countdown || countdowntimercurrent <= 0) return;
    elapsedseconds = static_cast<float>(Time()) - countdowntimerstarttime;
    countdowntimercurrent = kCountdownSeconds - elapsedseconds;
}

// stressint remembers that the warning is out, so each alert is raised once per change and not
// every frame. When stress falls to 0 or less, Nominal is sent first and AbortAlert follows from
// AutomaticAbort in the same frame.
void DashboardLaunch::StressAlertStep() {
    if (launchstressvalue > 0 && launchstressvalue < kStressWarning) {
        if (stressint != 0) return;
        stressint = 1;
        Alert().StressAlert();
    } else if (stressint == 1) {
        stressint = 0;
        Alert().Nominal();
    }
}

// Two causes lead to an abort: the stress value used up, or the rocket sinking while strictly
// between the two fall heights. Sinking outside that band does not count.
void DashboardLaunch::AutomaticAbort() {
    const float y = StaticsnVariables::rockety;
    const bool falling =
        StaticsnVariables::rocketyvelocity < 0 && y > kFallAbortLow && y < kFallAbortHigh;
    if (launchstressvalue <= 0 || falling) AbortLaunch();
}

void DashboardLaunch::StressStep() {
    const float y = StaticsnVariables::rockety;
    if (y > kStressFloor && y < kStressCeiling) {
        // Inside the stress band the rocket is flying, so the countdown is no longer updated.
        countdown = false;
        // The tilt reference r: upright counts as a full turn, a lean to the right (180 to 360)
        // as itself, a lean to the left of up to 90 as the same lean to the right. Anything else
        // (lying over, or no rotation published) keeps the last usable r.
        const float rotation = StaticsnVariables::rocketrotationz;
        if (rotation == 0) {
            rotationreal = kFullTurn;
        } else if (rotation >= kHalfTurn) {
            rotationreal = rotation;
        } else if (rotation > 0 && rotation <= kQuarterTurn) {
            rotationreal = kFullTurn - rotation;
        }
        // 10 minus the distance in degrees between the tilt and the ideal tilt for the height.
        const float idealLean = (y - kStressFloor) / -kHeightPerDegree;
        // If the height asks for a lean of -20, the ideal tilt is 340. A tilt of 345 is 5 degrees
        // off and leaves 5; a tilt of 350 leaves 0, which aborts in the next frame. A left lean of
        // 20 is also taken as 340 and leaves the full 10.
        launchstressvalue = kStressNone - std::fabs(idealLean + kFullTurn - rotationreal);
    } else if (y >= kStressCeiling) {
        if (launchstressvalue < kStressNone) {
            // Above the band the value climbs back a step per frame; a step beyond the maximum is
            // cut back to it in the next frame.
            launchstressvalue += kStressRecovery;
        } else {
            launchstressvalue = kStressNone;
        }
    }
    SetValue(launchstress, launchstressvalue, "launchstress");
}

void DashboardLaunch::TransporterIn() {
    if (triggerlaunch != 1) return;
    SceneObject* carrier = Need(platform, "platform");
    if (!carrier) return;
    // The platform moves left by whole steps, so it may stop up to a step beyond the pad; Arrival
    // therefore tests for at or left of kPadX.
    if (carrier->transform.Position().x <= kPadX) return;
    carrier->transform.Translate({-movementspeed, 0, 0}, Space::World);
    SpinWheels(rotatespeed * FrameDelta());
    PlayUnlessPlaying(reloadtractoraudio, "reloadtractoraudio");
}

void DashboardLaunch::Arrival() {
    const SceneObject* carrier = Need(platform, "platform");
    if (!carrier || carrier->transform.Position().x > kPadX) return;
    Show(rocket, false, "rocket");
    // Set again in every frame the platform stands at the pad; RocketCreation sees to it that this
    // yields one rocket.
    rocketinstantiation = true;
    Show(reloadbase, false, "reloadbase");
    Show(platformbase, true, "platformbase");
    // One departure per arrival: not again while one is pending or the platform is leaving.
    if (!retractplatform && !IsScheduled("Retract")) {
        Schedule("Retract", kRetractDelay, &DashboardLaunch::Retract);
    }
    // Only an arrival started by the first button goes on to fuelling. Moving to 2 also stops
    // TransporterIn, which would otherwise pull against the platform as it leaves.
    if (triggerlaunch == 1) {
        LaunchButton2();
        triggerlaunch = 2;
        ShowText(onetext, "InPlace", kDoneColor, "onetext");
    }
}

void DashboardLaunch::TransporterOut() {
    if (!retractplatform) return;
    SceneObject* carrier = Need(platform, "platform");
    if (!carrier) return;
    if (carrier->transform.Position().x < kPlatformParkX) {
        carrier->transform.Translate({movementspeed, 0, 0}, Space::World);
        // The wheels turn the opposite way to the inward trip.
        SpinWheels(-rotatespeed * FrameDelta());
    } else {
        retractplatform = false;
    }
}

void DashboardLaunch::RocketCreation() {
    if (!rocketinstantiation) return;
    rocketinstantiation = false;
    // intreload2 is the one-shot: it must be 1 for a rocket to be created and is cleared before
    // the creation, so later arrival frames pass without effect.
    if (intreload2 != 1) return;
    intreload2 = 0;
    intreload1 = 1;
    if (Needs(rocketprefab, "rocketprefab")) GetScene().Create(rocketprefab, kRocketSpawn, 0);
}

// Works in two phases under fuelstatus = 1: the arms and the walkway move in, and fuel flows only
// when all three arms have arrived. The walkway is not waited for.
void DashboardLaunch::Fuelling(StaticsnVariables& board) {
    if (fuelstatus != 1) return;
    if (MoveToward(fuelarm1, kArm1In, kArmStep, "fuelarm1")) {
        PlayUnlessPlaying(gangwayaudio, "gangwayaudio");
    }
    MoveToward(fuelarm2, kArm2In, kArmStep, "fuelarm2");
    MoveToward(fuelarm3, kArm3In, kArmStep, "fuelarm3");
    MoveToward(astronautwalkway, kWalkwayIn, kArmStep, "astronautwalkway");

    int& stage1 = StaticsnVariables::rocketstage1fuel;
    int& stage2 = StaticsnVariables::rocketstage2fuel;
    int& main = StaticsnVariables::multilandermainenginefuel;
    int& thrusters = StaticsnVariables::navigationalThrustersfuel;
    // The target doubles as the fallback, so an arm missing from the scene counts as arrived and
    // does not hold up the fuelling.
    const bool armsIn = XOf(fuelarm1, kArm1In) >= kArm1In && XOf(fuelarm2, kArm2In) >= kArm2In &&
                        XOf(fuelarm3, kArm3In) >= kArm3In;
    if (armsIn) {
        if (stage1 < stage1max) {
            // Both stages fill in step, governed by stage 1 alone: stage 2 gets fuel only while
            // stage 1 still needs it.
            stage1 += kStageFuelStep;
            stage2 += kStageFuelStep;
            PlayUnlessPlaying(fuelaudio, "fuelaudio");
        }
        if (main < mainmax) main += kMainFuelStep;
        if (thrusters < navmax) thrusters += kNavFuelStep;
        Stop(gangwayaudio, "gangwayaudio");
    }
    // Full only on the exact targets: tanks that the steps overshoot never report "Fueled".
    if (stage1 == stage1max && main == mainmax && thrusters == navmax) {
        fuelstatus = 0;
        board.autopilotlaunch = true;
        Stop(fuelaudio, "fuelaudio");
        ShowText(twotext, "Fueled", kDoneColor, "twotext");
        // Fuelling can also be started by its own button before the transporter has arrived; it
        // then fills the tanks without moving the sequence on.
        if (triggerlaunch == 2) {
            triggerlaunch = 3;
            LaunchButton3();
        }
    }
}

// Everything moves out together, but the top walkway alone decides when the stage is over. After
// that no part is moved any further, so its trip must take at least as many frames as the others'.
void DashboardLaunch::Retraction(StaticsnVariables& board) {
    if (triggerlaunch != 3) return;
    MoveToward(fuelarm1, kArm1Out, -kArmStep, "fuelarm1");
    MoveToward(fuelarm2, kArm2Out, -kArmStep, "fuelarm2");
    MoveToward(fuelarm3, kArm3Out, -kArmStep, "fuelarm3");
    MoveToward(astronautwalkway, kWalkwayOut, -kArmStep, "astronautwalkway");
    if (MoveToward(topwalkway, kTopWalkwayOut, -kArmStep, "topwalkway")) {
        PlayUnlessPlaying(gangwayaudio, "gangwayaudio");
    }
    if (XOf(topwalkway, kTopWalkwayOut) > kTopWalkwayOut) {
        SetInteractable(go, false, "go");
        board.gobool = false;
        return;
    }
    Stop(gangwayaudio, "gangwayaudio");
    SetInteractable(go, true, "go");
    ShowText(threetext, "Retract", kDoneColor, "threetext");
    board.gobool = true;
    Log().LaunchPadUpdate("We are GO for Launch!");
    triggerlaunch = 4;
}

// Waits for both the finished countdown and the go signal. It runs on every frame afterwards, and
// MoveToward leaves each bracket alone once it is open.
void DashboardLaunch::Clamps(const StaticsnVariables& board) {
    if (countdowntimercurrent > 0 || !board.earthlaunched) return;
    MoveToward(bracket1, kBracket1Open, -kArmStep, "bracket1");
    MoveToward(bracket2, kBracket2Open, -kArmStep, "bracket2");
    MoveToward(bracket3, kBracket3Open, -kArmStep, "bracket3");
}

// ---- Helpers -------------------------------------------------------------------------------

void DashboardLaunch::ShowStepTexts(Color first, Color second, Color third) {
    ShowText(onetext, "InPlace", first, "onetext");
    ShowText(twotext, "Fueled", second, "twotext");
    ShowText(threetext, "Retract", third, "threetext");
}

void DashboardLaunch::ShowText(const Ref<TextLabel>& label, std::string_view text, Color color,
                               std::string_view name) {
    TextLabel* found = Need(label, name);
    if (!found) return;
    found->SetText(text);
    found->SetColor(color);
}

void DashboardLaunch::SpinWheels(float degrees) {
    const ObjectHandle* wheels[] = {&wheel1, &wheel2, &wheel3};
    const char* names[] = {"wheel1", "wheel2", "wheel3"};
    for (std::size_t n = 0; n < 3; ++n) {
        if (SceneObject* wheel = Need(*wheels[n], names[n])) wheel->transform.Rotate(degrees);
    }
}

// Moves a part one step along x and returns whether it moved; the sign of step gives the
// direction. It does not snap to the target: from 4 towards 5 in steps of 2 the part ends at 6,
// and the next call returns false. Callers must therefore compare with >= or <=, not with
// equality.
bool DashboardLaunch::MoveToward(const ObjectHandle& part, float target, float step,
                                 std::string_view name) {
    SceneObject* object = Need(part, name);
    if (!object) return false;
    const float x = object->transform.Position().x;
    const bool shortOfTarget = step > 0 ? x < target : x > target;
    if (!shortOfTarget) return false;
    object->transform.Translate({step, 0, 0}, Space::World);
    return true;
}

// Callers pass the target as fallback, so a missing part reads as being in place.
float DashboardLaunch::XOf(const ObjectHandle& part, float fallback) const {
    const SceneObject* object = part.Get();
    return object ? object->transform.Position().x : fallback;
}

StaticsnVariables* DashboardLaunch::Board() {
    return Need(staticsnvariables, "StaticsnVariables");
}

}  // namespace oy
