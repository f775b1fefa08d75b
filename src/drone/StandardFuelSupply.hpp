#pragma once
// The station's fuel supply, one object of the game scene. Every frame, while `stationfuelup`
// is set (a drone parked at the station), it shows the refuelling effect and moves fuel from
// the station's fuel pod into the flying vehicle's tanks: 30 a frame into the main tank for 5
// from the pod, 40 a frame into the thruster tank for 50 from the pod, until both are full or
// the pod is empty (the tanks may end one step above full, the pod one step below empty). The
// flight model ends its hold on the drone then.
//
// It also warns when the vehicle runs low: below a fifth of either tank, with the view above
// height 20 (not on the pad), it raises the refuel banner and writes "Fuel low warning" once per
// low-fuel period; the banner returns to nominal when both tanks are above a fifth again.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class AudioSource;
class StaticsnVariables;

class StandardFuelSupply : public GameScript {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (the log and banner too)
    bool fuelupdelay = false;                  // set by FuelUp: no low-fuel warning
    // Tank sizes, set every frame.
    int navmax = 0;
    int mainmax = 0;
    int stage1max = 0;
    ObjectHandle fuelup;                 // the refuelling effect (scene-supplied)
    Ref<AudioSource> fuelupaudiosource;  // its sound, taken at scene start
    int alertsint = 0;                   // 1 while the refuel banner is raised
    int int3 = 0;                        // 1 once this low-fuel period's line is written
    int int4 = 1;                        // 1 while the next low-fuel period may write its line
    bool syslog2 = false;                // fuel is low

    // Per frame: into the main tank (and from the pod), into the thruster tank (and from the pod).
    static constexpr int kMainStep = 30;
    static constexpr int kMainStepCost = 5;
    static constexpr int kThrusterStep = 40;
    static constexpr int kThrusterStepCost = 50;
    static constexpr float kRefuelVolume = 0.01f;
    static constexpr float kGroundView = 20;  // no warning with the view this low (the pad)

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void FuelUp();

  private:
    void Refuel(StaticsnVariables& board);
    void WarnWhenLow(const StaticsnVariables& board);
};

}  // namespace oy
