#include "autopilot/AutoPilot.hpp"

#include "autopilot/AutoPilotLaunch.hpp"
#include "autopilot/Latch.hpp"
#include "state/CameraFocus.hpp"
#include "state/StandardGameManager.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void AutoPilot::OnCreate() {
    GameScript::OnCreate();
    autopilotlaunch = Object().Get<AutoPilotLaunch>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void AutoPilot::OnStart() {
    StaticsnVariables* board = Board();
    if (board) {
        if (StaticsnVariables::autopilotscenesurvivor == 1) {
            board->autopilononoff = true;
            // A game going on in space shows the pad for its first 0.1 s: looking now would
            // start a pad launch beside the drone; the switch-on look 5 s later finds the drone.
            if (!StandardGameManager::StartsInSpace()) DiscoverState();
        } else {
            board->autopilononoff = false;
        }
    }
    latch::Arm(int1, int2);
    ResetInts();
}

void AutoPilot::OnFrame() {
    StaticsnVariables* found = Board();
    if (!found) return;
    StaticsnVariables& board = *found;
    if (latch::Fire(int1, int2, board.autopilononoff)) {
        Schedule("DiscoverState", kDiscoverDelay, &AutoPilot::DiscoverState);
    }
    if (latch::Fire(payloadint1, payloadint2, board.launchcomplete && board.payloadbool)) {
        Schedule("VectortoStation", kToStationDelay, &AutoPilot::VectortoStation);
    }
    const bool stationDocked =
        board.stationdockcomplete && !board.payloadbool && !board.satellitepayload;
    if (latch::Fire(stationdockint1, stationdockint2, stationDocked)) {
        Schedule("SelectNextTarget", kNextTargetDelay, &AutoPilot::SelectNextTarget);
    }
    const bool landedOnPad = board.landingcompleted && board.camerafocus == focus::kLaunchPad;
    if (latch::Fire(landingint1, landingint2, landedOnPad)) PausetoReLaunch();
}

void AutoPilot::AutoPilotSwitch() {
    StaticsnVariables* board = Board();
    if (!board) return;
    if (board->autopilononoff) {
        // The launch flies through the pad's buttons; handing over in the middle of it would
        // leave the chain half done.
        if (board->autolaunch) return;
        board->autopilononoff = false;
        latch::Arm(int1, int2);
        StaticsnVariables::autopilotscenesurvivor = 0;
    } else {
        board->autopilononoff = true;
        StaticsnVariables::autopilotscenesurvivor = 1;
    }
}

void AutoPilot::DiscoverState() {
    StaticsnVariables* board = Board();
    // A look scheduled while the autopilot was on (5 s after a switch-on or a landing) finds it
    // switched off since: the player has taken over, and nothing is started behind their back.
    if (!board || !board->autopilononoff) return;
    switch (board->camerafocus) {
        case focus::kLaunchPad:
            board->autolaunch = true;  // AutoPilotLaunch starts on its next frame tick
            break;
        case focus::kDrone:
            SelectNextTarget();
            break;
        default:  // the rocket climbing or the moon vehicle docked: nothing to start
            break;
    }
}

void AutoPilot::SelectNextTarget() {
    if (StaticsnVariables* board = Board()) board->inspace = true;
    Schedule("ResetInts", kResetIntsDelay, &AutoPilot::ResetInts);
}

void AutoPilot::VectortoStation() {
    StaticsnVariables* board = Board();
    if (!board) return;
    board->inspace = true;
    board->launchcomplete = false;
}

void AutoPilot::PausetoReLaunch() {
    if (StaticsnVariables* board = Board()) board->landingcompleted = false;
    Schedule("DiscoverState", kDiscoverDelay, &AutoPilot::DiscoverState);
    Schedule("ResetInts", kResetIntsDelay, &AutoPilot::ResetInts);
}

void AutoPilot::ResetInts() {
    latch::Arm(payloadint1, payloadint2);
    latch::Arm(stationdockint1, stationdockint2);
    latch::Arm(landingint1, landingint2);
}

}  // namespace oy
