/*
 * Runs a launch on two tracks that start from `autolaunch`: a chain of named delayed calls that
 * presses the buttons and drops the stages, and a frame tick that steers. The chain opens
 * formation flight by setting launchcommandmob; from then on the tick schedules the calls that set
 * payloadsync and dock, and reads both to choose its phase. LaunchComplete() clears `autolaunch`,
 * and the next tick puts the phases and the latch back to idle.
 */
#include "autopilot/AutoPilotLaunch.hpp"

#include "autopilot/Latch.hpp"
#include "dashboard/DashBoardScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/Math.hpp"
#include "platform/ui/Slider.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

// The pad sequence's state once the transporter has brought the rocket in.
constexpr int kPlatformInPlace = 2;
// Stage 1 is dropped with this little fuel left (its eject unlocks about then).
constexpr int kStage1DropFuel = 100;

}  // namespace

void AutoPilotLaunch::OnCreate() {
    GameScript::OnCreate();
    dashbooardlaunch = FindScript<DashboardLaunch>();
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void AutoPilotLaunch::OnStart() {
    if (StaticsnVariables* board = Board()) board->autolaunch = false;
    ResetPhases();
}

void AutoPilotLaunch::ResetPhases() {
    payloadsync = false;
    payloadsyncint = 0;
    dock = false;
    dockint = 0;
    launchcommandmob = false;
    latch::Arm(int1, int2);
}

void AutoPilotLaunch::OnFrame() {
    StaticsnVariables* found = Board();
    if (!found) return;
    StaticsnVariables& board = *found;
    // Repeated on every idle frame, so a launch ended halfway leaves no phase set and the latch is
    // armed for the next rise of the flag.
    if (!board.autolaunch) {
        ResetPhases();
        return;
    }
    if (board.camerafocus == focus::kRocket) {
        if (DashboardLaunch* launch = Need(dashbooardlaunch, "DashboardLaunch")) {
            StressControl(launch->launchstressvalue);
        }
    }
    // The focus alone is not enough: launchcommandmob is set only after CommandModDefine() has
    // looked up the drone that Align() turns.
    if (board.camerafocus == focus::kDrone && launchcommandmob) FormationFlight(board);
    // The chain starts once per automatic launch; clearing `autolaunch` re-arms it (ResetPhases).
    if (latch::Fire(int1, int2, board.autolaunch)) LaunchRocket1();
}

// Between the two marks the slider keeps its last setting, so the rocket goes on turning from
// below 2 until the stress passes 8, and then stays centred until it falls below 2 again.
void AutoPilotLaunch::StressControl(float stress) {
    if (stress < kStressLow) {
        SetValue(rocketrotationslider, kSteerRight, "rocketrotationslider");
    } else if (stress > kStressHigh) {
        SetValue(rocketrotationslider, kSteerNone, "rocketrotationslider");
    }
}

// The order of the blocks matters: the speed match writes navthrustup first and the approach,
// coming last, overrules it. With the rocket at b = 5 the drone thrusts until a passes 5.1; once
// dock is set, it thrusts with its nose turned back until a has dropped to 4.2.
void AutoPilotLaunch::FormationFlight(StaticsnVariables& board) {
    const float a = StaticsnVariables::cmdmodxvelocity + StaticsnVariables::cmdmodyvelocity;
    const float b = StaticsnVariables::rocketxvelocity + StaticsnVariables::rocketyvelocity;
    // Speed match: pull ahead of the rocket, then drift ahead before turning round. The turn is
    // asked for on every frame while the drone is ahead; one pending call is enough, since the
    // step only sets the alignment phase.
    if (a < b + kAheadMargin) board.navthrustup = true;
    if (a > b + kAheadMargin) {
        board.navthrustup = false;
        if (!IsScheduled("RotationPayload")) {
            Schedule("RotationPayload", kDriftAhead, &AutoPilotLaunch::RotationPayload);
        }
    }
    if (payloadsync) Align(board);
    if (dock) {
        if (a > b - kApproachMargin) {
            board.navthrustup = true;
        } else {
            board.navthrustup = false;
            // The condition holds over many frames; without this check each of them would queue
            // another end of the launch.
            if (!IsScheduled("LaunchComplete")) {
                Schedule("LaunchComplete", kToComplete, &AutoPilotLaunch::LaunchComplete);
            }
        }
    }
}

// Runs on every frame from RotationPayload() on, during the approach too, so the heading is held
// while the drone thrusts back.
void AutoPilotLaunch::Align(StaticsnVariables& board) {
    SceneObject* rocketObject = Need(rocket, name::kRocketPicture);
    SceneObject* drone = Need(commandmod, name::kDrone);
    if (!rocketObject || !drone) return;
    const float rocketAngle = NormalizeDegrees(rocketObject->transform.EulerAngles().z);
    if (rocketAngle <= kRocketLeanMin) return;
    // Past the check above, c lies between 0 and 180. A rocket at 200 gives c = 20: a drone at 30
    // keeps turning, one at 21 is inside 18 to 22 and is set to exactly 20.
    const float c = rocketAngle - 180;
    const float droneAngle = NormalizeDegrees(drone->transform.EulerAngles().z);
    if (droneAngle > c + kAlignWindow || droneAngle < c - kAlignWindow) {
        // Always the same way round, until the heading is inside the window.
        board.navthrusttopleft = true;
        return;
    }
    drone->transform.SetEulerAngles({0, 0, c});
    board.navthrusttopleft = false;
    if (!IsScheduled("Dock")) Schedule("Dock", kToDock, &AutoPilotLaunch::Dock);
}

// Also vouches for the blackboard: the steps read staticsnvariables directly once this has
// returned true.
bool AutoPilotLaunch::Running() {
    const StaticsnVariables* board = Board();
    return board && board->autolaunch;
}

// `step` and `operation` must name the calling step itself, which then tests its condition afresh
// on the next call. The caller has to return on false, or it would act early and run again a
// second later.
bool AutoPilotLaunch::WaitFor(bool ready, const char* step, void (AutoPilotLaunch::*operation)()) {
    if (!ready) Schedule(step, kPoll, operation);
    return ready;
}

// ---- The launch chain ---------------------------------------------------------------------------

void AutoPilotLaunch::LaunchRocket1() {
    if (!Running()) return;
    if (DashboardLaunch* launch = Need(dashbooardlaunch, "DashboardLaunch"))
        launch->LaunchButton1();
    LaunchRocket2();
}

void AutoPilotLaunch::LaunchRocket2() {
    if (!Running()) return;
    if (!WaitFor(DashboardLaunch::triggerlaunch == kPlatformInPlace, "LaunchRocket2",
                 &AutoPilotLaunch::LaunchRocket2)) {
        return;
    }
    if (DashboardLaunch* launch = Need(dashbooardlaunch, "DashboardLaunch"))
        launch->LaunchButton2();
    // Align() takes the rocket's angle from this handle, long after this step.
    if (SceneObject* found = Need(Find(name::kRocketPicture), name::kRocketPicture)) {
        rocket = found->Handle();
    }
    Schedule("LaunchRocket3", kStepDelay, &AutoPilotLaunch::LaunchRocket3);
}

void AutoPilotLaunch::LaunchRocket3() {
    if (!Running()) return;
    if (!WaitFor(staticsnvariables->autopilotlaunch, "LaunchRocket3",
                 &AutoPilotLaunch::LaunchRocket3)) {
        return;
    }
    if (DashboardLaunch* launch = Need(dashbooardlaunch, "DashboardLaunch"))
        launch->LaunchButton3();
    Schedule("Go", kStepDelay, &AutoPilotLaunch::Go);
}

void AutoPilotLaunch::Go() {
    if (!Running()) return;
    if (!WaitFor(staticsnvariables->gobool, "Go", &AutoPilotLaunch::Go)) return;
    if (DashboardLaunch* launch = Need(dashbooardlaunch, "DashboardLaunch")) {
        launch->LaunchButtonGo();
    }
    Schedule("Stage1Seperation", kStepDelay, &AutoPilotLaunch::Stage1Seperation);
}

void AutoPilotLaunch::Stage1Seperation() {
    if (!Running()) return;
    // Both are needed: a low fuel figure does not drop the stage until earthlaunched is set as
    // well.
    const bool ready =
        StaticsnVariables::rocketstage1fuel <= kStage1DropFuel && staticsnvariables->earthlaunched;
    if (!WaitFor(ready, "Stage1Seperation", &AutoPilotLaunch::Stage1Seperation)) return;
    if (DashBoardScript* panel = Need(dashboardscript, "DashBoardScript")) panel->Stage1Eject();
    Schedule("Stage2Seperation", kStepDelay, &AutoPilotLaunch::Stage2Seperation);
}

void AutoPilotLaunch::Stage2Seperation() {
    if (!Running()) return;
    if (!WaitFor(StaticsnVariables::rocketstage2fuel <= 0, "Stage2Seperation",
                 &AutoPilotLaunch::Stage2Seperation)) {
        return;
    }
    if (DashBoardScript* panel = Need(dashboardscript, "DashBoardScript")) panel->PeakEject();
    Schedule("UndockLaunch", kStepDelay, &AutoPilotLaunch::UndockLaunch);
}

// Waits for no condition, only for the second that has passed since the peak was ejected.
void AutoPilotLaunch::UndockLaunch() {
    if (!Running()) return;
    if (DashBoardScript* panel = Need(dashboardscript, "DashBoardScript")) panel->PanelEject();
    Schedule("CommandModDefine", kDefineDelay, &AutoPilotLaunch::CommandModDefine);
}

void AutoPilotLaunch::CommandModDefine() {
    if (!Running()) return;
    if (SceneObject* drone = Need(Find(name::kDrone), name::kDrone)) commandmod = drone->Handle();
    launchcommandmob = true;
}

void AutoPilotLaunch::RotationPayload() {
    if (!Running()) return;
    payloadsync = true;
    payloadsyncint = 1;
}

void AutoPilotLaunch::Dock() {
    if (!Running()) return;
    dock = true;
    dockint = 1;
}

void AutoPilotLaunch::LaunchComplete() {
    if (!Running()) return;
    staticsnvariables->autolaunch = false;
    // With the payload docked, this flag fires the latch in AutoPilot::OnFrame(), which hands the
    // drone to the space autopilot 6 s later.
    staticsnvariables->launchcomplete = true;
}

}  // namespace oy
