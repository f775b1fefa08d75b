#pragma once
// The moon vehicle's crane. While the drone is docked the drone is shown mounted on the vehicle
// and the crane's arm slides out (0.05 per frame along its own left, until its local x reaches
// kArmOut). After a soft moon landing (`craneactive`) the crane's pivot turns at 10 degrees per
// second clockwise, its motor sounding, until it stands at 180 degrees; then the motor stops and
// the vehicle is declared landed (`moonlanded`), which starts the end of the game. A pivot
// starting at 0 degrees passes 359, 358, ... down to 181: about 18 s.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class StandardMoonVehicleDockLaunch : public Script {
  public:
    // Template-supplied.
    ObjectHandle cranecentre;  // the crane's pivot
    ObjectHandle cranearm;     // the sliding arm (and its hook)
    ObjectHandle commandmod;   // the drone as mounted on the vehicle, hidden until docked
    ObjectHandle audiosource;  // carries the crane motor's sound, active while it turns
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    static constexpr float kArmOut = -6.05f;   // the arm's local x when fully out
    static constexpr float kArmStep = 0.05f;   // per frame
    static constexpr float kTurnRate = -10;    // degrees per second, clockwise
    static constexpr float kTurnedTo = 180;    // the pivot's final angle
    static constexpr float kTurnedWithin = 1;  // it turns while further than this from the end

    void OnCreate() override;
    void OnFrame() override;

  private:
    void SlideArm();
    void TurnCrane(StaticsnVariables& board);
};

}  // namespace oy
