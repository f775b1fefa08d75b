#pragma once
// The repair zone near the build site: a trigger that restores the drone's condition to 10 when
// the drone (its body, tagged "Player", or its docking box) enters it (the damage marks stay
// until the next hit redraws them), and that clears its sixteen payload pictures when the
// payload mover's dummy arrives at the end of a drop-off.

#include <array>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class StandardDamagetoZero : public Script {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found at scene start
    // The payload pictures, in order: satellite1, satellite2, satellite3, payload, telescope,
    // airlock1, airlock2, hab1, hab2, lab2, lab3, lab4, lab5, cmdpod, storepod, commpod.
    std::array<ObjectHandle, 16> pictures;

    static constexpr int kRepaired = 10;

    void OnStart() override;
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
