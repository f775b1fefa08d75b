/*
 * Carries one attempt at the course from start to restart. OnStart clears the flags and schedules
 * StartRun, which fills the tanks, creates the drone and sets started. From then on OnFrame checks
 * the drone, the fuel and the signal until the course is finished or Lose ends the run. Lose shows
 * the reason and schedules RestartCourse, which reloads the scene.
 */
#include "missions/TrainingRun.hpp"

#include <algorithm>
#include <string>

#include "dashboard/DashBoardScript.hpp"
#include "missions/TrainingCourse.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/AlertBanner.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"

namespace oy {

using S = StaticsnVariables;

void TrainingRun::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
    course = FindScript<TrainingCourse>();
}

void TrainingRun::OnStart() {
    Show(lostscreen, false, "lostscreen");
    started = false;
    lost = false;
    signalalert = false;
    ShowSignal(kSignalFull);
    // After every start step, so the dashboard has shown its first layout before this one.
    Schedule("StartRun", 0, &TrainingRun::StartRun);
}

void TrainingRun::StartRun() {
    S::navigationalThrustersfuel = tank::kThrusters;
    S::multilandermainenginefuel = tank::kMainEngine;
    // No speed of an earlier scene's vehicle may start the course's clock.
    S::cmdmodxvelocity = 0;
    S::cmdmodyvelocity = 0;
    // The start point is published before the drone exists, so readers of these fields, such as
    // TrainingPointer, do not work from an earlier position.
    S::cmdmodx = start.x;
    S::cmdmody = start.y;
    if (S* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->camerafocus = focus::kDrone;
        board->dashtoggle = false;
        board->landerimagetoggle = true;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->DashToggleManual();
    }
    if (Needs(commandmod, "commandmod")) {
        drone = GetScene().Create(commandmod, start, startangle).Handle();
    }
    // Set last, because OnFrame would take the still empty drone handle for a lost drone.
    started = true;
}

float TrainingRun::SignalAt(Vec2 point) const {
    // The distance to the nearest of the four edges, negative outside the area. In an area from 0
    // to 100 both ways with a fade of 20, the point (95, 50) is 5 inside and gets 10 * 5 / 20 =
    // 2.5, low enough for the alert.
    const float inside = std::min(
        {point.x - areamin.x, areamax.x - point.x, point.y - areamin.y, areamax.y - point.y});
    if (inside <= 0) return 0;
    // A band of 0 or less would break the division, so 1 unit stands in for it.
    const float band = fadewidth > 0 ? fadewidth : 1;
    return kSignalFull * std::min(inside / band, 1.0f);
}

void TrainingRun::OnFrame() {
    if (!started || lost) return;
    const TrainingCourse* training = Need(course, "TrainingCourse");
    if (training && training->IsFinished()) return;

    const SceneObject* flown = drone.Get();
    if (!flown || S::damageindicator <= 0) {
        Lose("DRONE LOST", "Drone lost, restarting the course");
        return;
    }
    if (S::multilandermainenginefuel < kEmptyTank && S::navigationalThrustersfuel < kEmptyTank) {
        Lose("OUT OF FUEL", "Out of fuel, restarting the course");
        return;
    }
    ShowSignal(SignalAt(flown->transform.Position().XY()));
    if (signalstrength <= 0) {
        Lose("LOSS OF SIGNAL", "Loss of Signal, restarting the course");
    } else if (signalstrength < kAlertBelow && !signalalert) {
        Alert().SignalAlert();
        signalalert = true;
    } else if (signalstrength >= kAlertBelow && signalalert) {
        Alert().Nominal();
        signalalert = false;
    }
}

void TrainingRun::ShowSignal(float strength) {
    signalstrength = strength;
    SetValue(signal, strength, "signal");
}

void TrainingRun::Lose(std::string_view title, std::string_view line) {
    // OnFrame returns early once this is set, so a run is lost once and one restart is scheduled.
    lost = true;
    if (TextLabel* label = Need(losttitle, "losttitle")) label->SetText(title);
    Show(lostscreen, true, "lostscreen");
    Log().MissionControlUpdate(line);
    Schedule("RestartCourse", kRestartDelay, &TrainingRun::RestartCourse);
}

void TrainingRun::RestartCourse() {
    CancelScheduled();
    ReloadScene();
}

}  // namespace oy
