/*
 * Turns button handlers into flags and levels on the blackboard, over which OnFrame then enforces
 * the locks tick by tick. The levels are static and outlast a scene, while the flags belong to the
 * scene's StaticsnVariables object and are written through SetFlag or Board, which do nothing
 * without it. OnCreate has to find that object before OnStart runs, because DelayStart already
 * writes flags through it. DelayStart and ScriptReset both bring back the launch state, so a new
 * piece of launch state needs thought in both.
 */
#include "dashboard/DashBoardScript.hpp"

#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

void DashBoardScript::OnCreate() {
    AppServices::SetTargetFrameRate(30);
    AppServices::SetKeepScreenAwake(true);
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void DashBoardScript::OnStart() {
    DelayStart();
    stage1audioint = 0;
}

// Static levels keep their value from the previous scene, so they are zeroed here. The panels are
// shown directly and not through DashToggleManual, which does nothing without a blackboard; this
// way the rocket panels come up even then.
void DashBoardScript::DelayStart() {
    StaticsnVariables::mainenginethrustlevel = 0;
    SetValue(rocketrotationslider, 0, "rocketrotationslider");
    SetFlag(&StaticsnVariables::dashtoggle, true);
    Show(rocketcontrolpanel, true, "rocketcontrolpanel");
    Show(rocketfuelpanel, true, "rocketfuelpanel");
    Show(landercontrolpanel, false, "landercontrolpanel");
    Show(landerfuelpanel, false, "landerfuelpanel");
    LockEjectControls();
    SetFlag(&StaticsnVariables::landerimagetoggle, false);
    // Replaces any step the scene supplied; it must equal the 0.2 that DecreaseMainEngine
    // subtracts.
    mainenginethrustlevelincrementer = 0.2f;
    StaticsnVariables::mainenginelevelindicator = 0;
    ClearSeparationFlags();
}

void DashBoardScript::OnFrame() {
    StaticsnVariables* board = Board();
    if (!board) return;

    // 1. Flight buttons follow the blackboard's lock, every tick.
    if (board->allbuttondisabled) {
        SetFlightButtonsInteractable(false);
        // A button held down when the lock arrives would otherwise leave its thrust flag set until
        // its release. The engine level goes to 0 together with its indicator, so the two stay in
        // step.
        ClearNavigationFlags();
        StaticsnVariables::mainenginethrustlevel = 0;
        StaticsnVariables::mainenginelevelindicator = 0;
    } else {
        SetFlightButtonsInteractable(true);
    }

    // 2. The rotation slider steers only after launch, above the pad's tower.
    if (Slider* steering = Need(rocketrotationslider, "rocketrotationslider")) {
        // Recomputed each tick, so this overrides the lock that LockEjectControls puts on the
        // slider. At rockety 30 exactly it is still locked.
        steering->SetInteractable(board->earthlaunched && StaticsnVariables::rockety > 30);
        // Copied even while the slider is locked, so the 0 written by PanelEject or ScriptReset
        // reaches the blackboard too.
        StaticsnVariables::rocketrotationfloat = steering->Value();
    }

    // 3. Stage 1 nearly empty: its eject unlocks, with a warning once per scene (pad starts).
    if (StaticsnVariables::rocketstage1fuel <= 100 && board->earthlaunched) {
        // Repeated each tick while the condition holds, so a lock set by ScriptReset lasts only if
        // the fuel is above 100 again or the launch flag is clear.
        SetInteractable(stage1btneject, true, "stage1btneject");
        if (stage1audioint == 0 && StaticsnVariables::startselector == 0) {
            PlayUnlessPlaying(stage1audio, "stage1audio");
            stage1audioint = 1;
        }
    }

    // 4. Stage 2 empty and high enough: the peak eject unlocks.
    if (StaticsnVariables::rocketstage1fuel <= 100 && StaticsnVariables::rocketstage2fuel <= 0 &&
        board->cameramain1ypos > 1000) {
        SetInteractable(stage2btneject, true, "stage2btneject");
    }
}

// ---- Navigation thrust ---------------------------------------------------------------------

void DashBoardScript::NavThrustDownDownButton() {
    // In these twelve handlers the name gives the thrust direction first and then Down for press
    // or Up for release: NavThrustUpDownButton is the press of the up thruster. A flag stays set
    // between the two calls unless ClearNavigationFlags intervenes.
    SetFlag(&StaticsnVariables::navthrustdown, true);
}
void DashBoardScript::NavThrustDownUpButton() {
    SetFlag(&StaticsnVariables::navthrustdown, false);
}

void DashBoardScript::NavThrustUpDownButton() {
    SetFlag(&StaticsnVariables::navthrustup, true);
}
void DashBoardScript::NavThrustUpUpButton() {
    SetFlag(&StaticsnVariables::navthrustup, false);
}

void DashBoardScript::NavThrustLeftDownButton() {
    SetFlag(&StaticsnVariables::navthrustleft, true);
}
void DashBoardScript::NavThrustLeftUpButton() {
    SetFlag(&StaticsnVariables::navthrustleft, false);
}

void DashBoardScript::NavThrustRightDownButton() {
    SetFlag(&StaticsnVariables::navthrustright, true);
}
void DashBoardScript::NavThrustRightUpButton() {
    SetFlag(&StaticsnVariables::navthrustright, false);
}

void DashBoardScript::NavThrustTopLeftDownButton() {
    SetFlag(&StaticsnVariables::navthrusttopleft, true);
}
void DashBoardScript::NavThrustTopLeftUpButton() {
    SetFlag(&StaticsnVariables::navthrusttopleft, false);
}

void DashBoardScript::NavThrustTopRightDownButton() {
    SetFlag(&StaticsnVariables::navthrusttopright, true);
}
void DashBoardScript::NavThrustTopRightUpButton() {
    SetFlag(&StaticsnVariables::navthrusttopright, false);
}

// ---- Main engine ---------------------------------------------------------------------------

void DashBoardScript::IncreaseMainEngine() {
    float& level = StaticsnVariables::mainenginethrustlevel;
    // The bound of 0.9 leaves room for float rounding: 0.8 passes and becomes 1.0, and the sixth
    // press is refused, so the indicator stops at 5.
    if (level >= 0.0f && level <= 0.9f) {
        level += mainenginethrustlevelincrementer;
        ++StaticsnVariables::mainenginelevelindicator;
    }
}

void DashBoardScript::DecreaseMainEngine() {
    // The lower bound is compared in double precision: five steps down from 1.0 leave a float
    // residue far below 0.1, which is refused, so exactly five steps come back down.
    float& level = StaticsnVariables::mainenginethrustlevel;
    if (static_cast<double>(level) <= 1.0 && static_cast<double>(level) >= 0.1) {
        // The level and the indicator change only as a pair; a step size different from the one in
        // IncreaseMainEngine would break their match of 0.2 to one indicator unit.
        level -= 0.2f;
        --StaticsnVariables::mainenginelevelindicator;
    }
}

// ---- Panels and ejects ---------------------------------------------------------------------

void DashBoardScript::DashToggleManual() {
    // Reads dashtoggle and does not flip it: a caller sets the flag first and then calls this, as
    // ScriptReset does.
    StaticsnVariables* board = Board();
    if (!board) return;
    const bool rocket = board->dashtoggle;
    Show(rocketcontrolpanel, rocket, "rocketcontrolpanel");
    Show(rocketfuelpanel, rocket, "rocketfuelpanel");
    Show(landercontrolpanel, !rocket, "landercontrolpanel");
    Show(landerfuelpanel, !rocket, "landerfuelpanel");
}

// Does not test the fuel. The only gate is the button's interactable state set in OnFrame, so a
// script that calls this directly separates at once.
void DashBoardScript::Stage1Eject() {
    SetFlag(&StaticsnVariables::stage1sep, true);
    Play(seperationnoise, "seperationnoise");
}

void DashBoardScript::PeakEject() {
    SetFlag(&StaticsnVariables::stage2sep, true);
    // The panel eject is unlocked nowhere else. This and the stage flag come before the drone
    // check, so they take effect even when a drone already exists; creation and the sound do not.
    SetInteractable(stage3btneject, true, "stage3btneject");
    if (DroneExists()) {
        DebugLog::Write("Duplicate FIX THIS");
        return;
    }
    if (Needs(commandmodprefab, "commandmodprefab")) {
        createddrone_ = GetScene().Create(commandmodprefab, kDroneSpawn, 0).Handle();
    }
    Play(seperationnoise, "seperationnoise");
}

bool DashBoardScript::DroneExists() const {
    if (GetScene().FindByName(name::kDrone)) return true;
    // The drone names itself "Drone0" on its start step; until then (a second eject in the
    // same frame) the one this panel just made still counts.
    return createddrone_ && createddrone_->Name() == commandmodprefab.name;
}

void DashBoardScript::PanelEject() {
    SetFlag(&StaticsnVariables::stage3sep, true);
    SetValue(rocketrotationslider, 0, "rocketrotationslider");
    Play(undock, "undock");
    // While this is set and rocketx is below 3200, DashboardIndicators uses the rocket's position
    // for the station target.
    SetFlag(&StaticsnVariables::rendezvous, true);
}

void DashBoardScript::LandingGear() {
    StaticsnVariables* board = Board();
    if (!board) return;
    // Toggled before logging, so the line names the new state; without a blackboard nothing is
    // logged.
    board->reentry = !board->reentry;
    Log().CommandModUpdate(board->reentry ? "Landing gear down" : "Landing gear up");
}

// The flag must be set before DashToggleManual reads it, or the lander panels could stay up.
// stage1audioint is left alone, so a stage 1 warning already given is not repeated after a reset.
void DashBoardScript::ScriptReset() {
    SetValue(rocketrotationslider, 0, "rocketrotationslider");
    SetFlag(&StaticsnVariables::dashtoggle, true);
    LockEjectControls();
    SetFlag(&StaticsnVariables::landerimagetoggle, false);
    StaticsnVariables::mainenginethrustlevel = 0;
    ClearNavigationFlags();
    StaticsnVariables::mainenginelevelindicator = 0;
    DashToggleManual();
    ClearSeparationFlags();
}

// ---- Helpers -------------------------------------------------------------------------------

void DashBoardScript::LockEjectControls() {
    SetInteractable(stage1btneject, false, "stage1btneject");
    SetInteractable(stage2btneject, false, "stage2btneject");
    SetInteractable(stage3btneject, false, "stage3btneject");
    SetInteractable(rocketrotationslider, false, "rocketrotationslider");
}

void DashBoardScript::SetFlightButtonsInteractable(bool interactable) {
    SetInteractable(left, interactable, "left");
    SetInteractable(right, interactable, "right");
    SetInteractable(up, interactable, "up");
    SetInteractable(down, interactable, "down");
    SetInteractable(tright, interactable, "tright");
    SetInteractable(tleft, interactable, "tleft");
    SetInteractable(mainup, interactable, "mainup");
    SetInteractable(maindown, interactable, "maindown");
    SetInteractable(geardown, interactable, "geardown");
}

// Takes a pointer to member, which works for the per-object flags only; the static levels cannot
// be passed this way and are assigned directly.
void DashBoardScript::SetFlag(bool StaticsnVariables::*flag, bool value) {
    if (StaticsnVariables* board = Board()) board->*flag = value;
}

void DashBoardScript::ClearNavigationFlags() {
    StaticsnVariables* board = Board();
    if (!board) return;
    board->navthrustup = false;
    board->navthrustdown = false;
    board->navthrustleft = false;
    board->navthrustright = false;
    board->navthrusttopleft = false;
    board->navthrusttopright = false;
}

void DashBoardScript::ClearSeparationFlags() {
    SetFlag(&StaticsnVariables::stage1sep, false);
    SetFlag(&StaticsnVariables::stage2sep, false);
    SetFlag(&StaticsnVariables::stage3sep, false);
}

StaticsnVariables* DashBoardScript::Board() {
    return Need(staticsnvariables, "StaticsnVariables");
}

}  // namespace oy
