#pragma once
// The ministation's breakup: once the drone has taken its last module (the docking box sets
// `ministationbreakup`), the ministation's body "MiniStationBody" and its fuel pod
// "MiniStationBody/FuelPod" are removed and a free fuel pod, which falls away, takes the pod's
// place. The ministation's target goes off (its published position becomes (0, 0)). This
// happens at most once in the script's lifetime.

#include "platform/Script.hpp"
#include "platform/Template.hpp"

namespace oy {

class StaticsnVariables;

class StandardCMDMiniStationScript : public Script {
  public:
    // Scene-supplied: the free fuel pod (carrying MiniStationFuelPod).
    Template minifuelprefab;
    // Found at the breakup, by path.
    ObjectHandle minifuel;
    ObjectHandle ministationbody;
    // Found on start.
    Ref<StaticsnVariables> staticsnvariables;
    int int1 = 0, int2 = 0;  // breakup latch: armed once on start, never again

    void OnStart() override;
    void OnFrame() override;

  private:
    void BreakUp(StaticsnVariables& board);
};

}  // namespace oy
