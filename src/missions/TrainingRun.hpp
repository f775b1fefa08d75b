#pragma once
// One run of the training course: it starts the run (full tanks, the drone created at the start
// and followed by the camera, the dashboard in its drone layout) and ends a run that cannot be
// finished: a drone that is lost (destroyed, or its condition at 0), one out of fuel (both tanks
// below 2, as in the game), or one that leaves the course area. Such a run shows what happened
// and restarts the course by reloading the scene kRestartDelay later; the settings store is
// never written (the game's loss of signal, which charges a drone and saves, is not used here).
//
// The signal bar shows how far the drone is from the edge of the course area: full well inside,
// falling to 0 over the last `fadewidth` units, with the signal alert below kAlertBelow. Once
// the course is finished the run watches no more.
//
// World units; the drone's angle in degrees about the screen axis.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Template.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class Slider;
class StaticsnVariables;
class TextLabel;
class TrainingCourse;

class TrainingRun : public GameScript {
  public:
    // Scene parts.
    Template commandmod;        // the training drone
    Vec3 start{};               // where it is created
    float startangle = 0;       // and its angle
    Vec2 areamin{}, areamax{};  // the course area's corners
    float fadewidth = 1;        // the band inside the area's edge over which the signal fades
    Ref<Slider> signal;         // the dashboard's signal bar
    ObjectHandle lostscreen;    // shown while a lost run restarts
    Ref<TextLabel> losttitle;   // on it: what happened
    // Found on creation.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;
    Ref<TrainingCourse> course;

    // State.
    ObjectHandle drone;  // the drone of this run, once created
    bool started = false;
    bool lost = false;
    float signalstrength = 0;
    bool signalalert = false;

    static constexpr double kRestartDelay = 1.5;
    static constexpr float kSignalFull = 10;
    static constexpr float kAlertBelow = 3;
    // Both tanks below this and no thruster or engine can fire: the run cannot go on.
    static constexpr int kEmptyTank = 2;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // A delayed call of the scene start: creates the drone and hands it the controls.
    void StartRun();
    // A delayed call of a lost run: loads the course again.
    void RestartCourse();

    // The signal at a point: kSignalFull at least `fadewidth` inside the area, 0 on its edge
    // and outside.
    float SignalAt(Vec2 point) const;

  private:
    void Lose(std::string_view title, std::string_view line);
    void ShowSignal(float strength);
};

}  // namespace oy
