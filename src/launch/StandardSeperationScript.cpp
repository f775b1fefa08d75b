/*
 * Turns separation commands on the blackboard into one-shot operations and plays out what follows
 * them. Each physics tick moves the parts whose flags are set, stops the engines of empty stages,
 * then passes the commands through Latch. An operation sets flags and schedules its later steps;
 * Peak finally hides the ejected parts and clears the movement flags. The stage2 flag set here
 * also tells the rocket's engine which stage's fuel to burn.
 */
#include "launch/StandardSeperationScript.hpp"

#include <algorithm>

#include "dashboard/DashBoardScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

void StandardSeperationScript::OnCreate() {
    GameScript::OnCreate();
    dashboardscript = FindScript<DashBoardScript>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardSeperationScript::OnStart() {
    stage1bool = false;
    stage1boolint = 0;
    peakejectbool = false;
    peakejectboolint = 0;
    panelejectbool = false;
    panelejectboolint = 0;
    // Each latch starts idle, with armed 0 and released 1. A command already set on the first tick
    // therefore counts as a rising edge and runs its operation.
    int4 = 1;
    int6 = 1;
    int5 = 0;
    int1 = 0;
    int2 = 1;
    int3 = 0;
    count = 2;
    Stop(atmosphere, "atmosphere");
    Stop(seperation, "seperation");
    Stop(flecks, "flecks");
    atmossimspeed = kSimSpeedStart;
    emissions = 0;
    speedincrease = 0;
    particleincrease = 0;
    atmosint = 0;
}

void StandardSeperationScript::OnPhysics() {
    // Parts flying away.
    if (stage1bool) {
        if (SceneObject* base = Need(rocketbase, "rocketbase")) {
            // World space makes the stage drop straight down by 0.05 a tick; along its own axes
            // the path would bend as the stage turns.
            base->transform.Translate({0, -kStage1Drop, 0}, Space::World);
            base->transform.Rotate(kStage1Turn);
        }
    }
    if (panelejectbool) {
        if (SceneObject* left = Need(splitmodleft, "splitmodleft")) {
            left->transform.Translate({-kFairingStep, 0, 0}, Space::Self);
        }
        if (SceneObject* right = Need(splitmodright, "splitmodright")) {
            right->transform.Translate({kFairingStep, 0, 0}, Space::Self);
        }
    }
    if (peakejectbool) {
        if (SceneObject* top = Need(peak, "peak"))
            top->transform.Translate({0, kPeakStep, 0}, Space::Self);
    }

    // Empty stages go dark.
    if (StaticsnVariables::rocketstage1fuel <= 0) StopStage1();
    if (StaticsnVariables::rocketstage2fuel <= 0) StopStage2();

    if (const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        // The latches come after the movement above, so a part released in this tick starts to
        // move in the next one.
        Latch(board->stage1sep, int1, int2, &StandardSeperationScript::Stage1Eject);
        Latch(board->stage2sep, int3, int4, &StandardSeperationScript::PeakEject);
        Latch(board->stage3sep, int5, int6, &StandardSeperationScript::PanelEject);
    }

    Atmosphere();
}

// Runs the operation on the first tick the command is set; re-arms once it is cleared.
void StandardSeperationScript::Latch(bool command, int& armed, int& released,
                                     void (StandardSeperationScript::*run)()) {
    // For a command that reads 0, 1, 1, 0, 1 over five ticks, run is called on the second and the
    // fifth. The third finds armed at 1, and the fourth swaps the pair back.
    if (command && armed == 0) {
        armed = 1;
        released = 0;
        (this->*run)();
    } else if (!command && released == 0) {
        released = 1;
        armed = 0;
    }
}

// Emission follows particleincrease: at 0 it rises by 20 a tick and reaches 1000 after 50 ticks,
// at 1 it falls by 1 a tick for 1000 ticks, and at 3 it is left alone.
void StandardSeperationScript::Atmosphere() {
    // After an aborted launch the atmosphere dies down.
    if (OwnTransform().Position().y > kAtmosphereHeight && !DashboardLaunch::launchaborted) {
        if (atmosint == 0) {
            Play(atmosphere, "atmosphere");
            atmosint = 1;
        }
        // Going from 0.22 to 1 takes about 1300 ticks (0.78 / 0.0006), and the speed is not
        // lowered again when the streaks fade.
        if (speedincrease == 0 && atmossimspeed < 1) atmossimspeed += kSimSpeedStep;
        if (particleincrease == 0) {
            emissions += kEmissionRise;
            if (emissions >= kEmissionPeak) particleincrease = 1;
        } else if (particleincrease == 1) {
            emissions -= kEmissionFall;
            if (emissions <= 0) particleincrease = 3;
        }
    } else if (emissions > 0) {
        // From the peak of 1000 this takes 20 ticks. The phase is kept, so climbing past the
        // height again carries on where it stopped.
        emissions -= kEmissionFade;
    }
    if (ParticleEffect* streaks = Need(atmosphere, "atmosphere")) {
        streaks->SetSimulationSpeed(atmossimspeed);
        streaks->SetEmissionRate(emissions);
    }
}

void StandardSeperationScript::Stage1Eject() {
    Schedule("StageOneDisable", 20, &StandardSeperationScript::StageOneDisable);
    stage1bool = true;
    stage1boolint = 1;
    // The stage can be dropped with fuel left, and then the empty-stage check in OnPhysics would
    // not put its flames out.
    StopStage1();
    Schedule("StageTwo", 1, &StandardSeperationScript::StageTwo);
    // Set at once, a second before the stage 2 flames appear. From here
    // StandardRocketMovement::Engine burns only stage 2 fuel, and whatever is left in stage 1
    // stays unburnt.
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables"))
        board->stage2 = true;
    Log().RocketUpdate("Stage 1 seperation initiated");
    Play(seperation, "seperation");
}

void StandardSeperationScript::StageTwo() {
    Play(stage2engines1, "stage2engines1");
    Play(stage2engines2, "stage2engines2");
    Play(stage2engines3, "stage2engines3");
    Play(stage2embers1, "stage2embers1");
    Play(stage2embers2, "stage2embers2");
    Play(stage2embers3, "stage2embers3");
    Play(stage2smoke1, "stage2smoke1");
    Play(stage2audio, "stage2audio");
    Log().RocketUpdate("Stage 2 engines ignition");
}

void StandardSeperationScript::StageOneDisable() {
    Show(rocketbase, false, "rocketbase");
}

// Only starts the motion of the peak and both fairing halves. They keep moving until Peak runs, 20
// seconds after PanelEject.
void StandardSeperationScript::PeakEject() {
    panelejectbool = true;
    panelejectboolint = 1;
    peakejectbool = true;
    peakejectboolint = 1;
    Log().RocketUpdate("Panel eject initiated");
    Play(flecks, "flecks");
}

void StandardSeperationScript::PanelEject() {
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->landerimagetoggle = true;
        board->dashtoggle = false;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->DashToggleManual();
    }
    Schedule("Peak", 20, &StandardSeperationScript::Peak);
    Schedule("DockingEnable", 3, &StandardSeperationScript::DockingEnable);
    Schedule("Alignment", 0.2, &StandardSeperationScript::Alignment);
    Log().RocketUpdate("Command Mod undock initiated");
}

// Takes effect once per scene start: count goes from 2 to 1 here, so a repeated PanelEject returns
// early. The command module picture is hidden 0.8 seconds later, one second after the eject.
void StandardSeperationScript::Alignment() {
    if (count < 2) return;
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->commandmodposition = true;
    }
    Schedule("CommandModSprite", 0.8, &StandardSeperationScript::CommandModSprite);
    --count;
}

void StandardSeperationScript::CommandModSprite() {
    Show(commandmod, false, "commandmod");
}

void StandardSeperationScript::DockingEnable() {
    Show(dockingbox, true, "dockingbox");
}

// Clears the stage 1 flag as well: StageOneDisable only hides the base, and OnPhysics goes on
// moving it until this runs.
void StandardSeperationScript::Peak() {
    Show(peak, false, "peak");
    Show(splitmodleft, false, "splitmodleft");
    Show(splitmodright, false, "splitmodright");
    stage1bool = false;
    stage1boolint = 0;
    peakejectbool = false;
    peakejectboolint = 0;
    panelejectbool = false;
    panelejectboolint = 0;
}

void StandardSeperationScript::StopStage1() {
    Stop(stage1engines1, "stage1engines1");
    Stop(stage1engines2, "stage1engines2");
    Stop(stage1engines3, "stage1engines3");
    Stop(stage1embers1, "stage1embers1");
    Stop(stage1embers2, "stage1embers2");
    Stop(stage1embers3, "stage1embers3");
    Stop(stage1smoke1, "stage1smoke1");
    Stop(stage1audio, "stage1audio");
}

void StandardSeperationScript::StopStage2() {
    Stop(stage2engines1, "stage2engines1");
    Stop(stage2engines2, "stage2engines2");
    Stop(stage2engines3, "stage2engines3");
    Stop(stage2embers1, "stage2embers1");
    Stop(stage2embers2, "stage2embers2");
    Stop(stage2embers3, "stage2embers3");
    Stop(stage2smoke1, "stage2smoke1");
    Stop(stage2audio, "stage2audio");
}

}  // namespace oy
