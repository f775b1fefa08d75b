#pragma once
// The radio signal to the rocket or drone being flown. Strength is 10 at x = 1550, the middle of
// the play area, and falls linearly to 0 at x = -200 and x = 3300 (one point per 175 units);
// it is 0 outside, with both tanks nearly empty above the ground, or with the drone destroyed,
// and hard landings take a point each. Below 1 the signal alert is raised; at 0 the scene
// resets once (ResetLevel), costing a drone when the drone was in focus.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class ClassValues;
class Slider;
class StaticsnVariables;

class StandardSignalControl : public GameScript {
  public:
    Ref<Slider> signal;  // scene-supplied: the dashboard's signal bar
    static inline float signalstrength = 0;
    // signalstrength by name, for the tests' reset of everything (StandardSignalControl.cpp).
    static const ClassValues classValues;
    float x = 0;                               // last distance term |1550 - x| / 175
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (and the log and the banner)
    int int1 = 0;  // 1 once the loss-of-signal reset was triggered in this scene
    int int2 = 0;  // 1 while the signal alert is raised

    // Strength at scene creation, before the first computed value.
    static constexpr float kInitialStrength = 1.170172f;

    void OnCreate() override;
    void OnFrame() override;

    // Loss of signal: tells mission control, charges a drone and starts the blackboard's reset.
    void ResetLevel();

  private:
    void ShowStrength();
};

}  // namespace oy
