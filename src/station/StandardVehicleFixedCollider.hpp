#pragma once
// The exit trigger of the construction dock. A drone under restoration (`fixvehicle`: the dock
// carries it along at one unit a second with the dashboard locked) is let go when its docking
// box reaches this trigger: the hold and the lock end and the station drone reports it. A game
// started in space, and a drone launched from the pod, roll out through the same trigger.
//
// The dock (StandardConstructionDockCollider) shows this trigger only during a restoration; a
// contact while no restoration is running does nothing all the same.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StaticsnVariables;

class StandardVehicleFixedCollider : public GameScript {
  public:
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;

    void OnCreate() override;
    void OnTriggerContact(SceneObject& other) override;
};

}  // namespace oy
