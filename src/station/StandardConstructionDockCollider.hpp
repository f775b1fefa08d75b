#pragma once
// The construction dock: the trigger at the finished construction pod's docking box (the pod's
// rear trigger, on this script's own object) into which the junk mission's drone feeds what it
// carries. A carried payload (tag "Payload", from build stage 1) or captured junk (tag
// "Sat_Array", from stage 2) entering it is handed over through the builder's BuildButton, as
// if Build had been pressed, except that the drone is not held and pushed away but rolls on
// (the builder's KeepDroneOnCourse). The drone's own docking box following it in starts a vehicle
// restoration: the dashboard is locked (`allbuttondisabled`) and the drone is carried on at one
// unit a second (`fixvehicle`, the drone's own script moves it) until its docking box reaches
// the exit trigger (StandardVehicleFixedCollider), which ends the restoration. A drone that
// comes in faster than 1 unit/s to the right (cmdmodxvelocity, signed) loses 10 damage points
// and hands nothing over.
//
// Each frame tick exactly one of the two triggers is shown: the exit during a restoration, the
// rear trigger otherwise. A trigger is shown by enabling its trigger shape, not its object: the
// rear trigger's object carries this script, whose frame tick must keep running while it is
// hidden.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StandardSpaceStationBuilder;
class StaticsnVariables;

class StandardConstructionDockCollider : public GameScript {
  public:
    // Found on creation (and the log, GameScript).
    Ref<StandardSpaceStationBuilder> spacestationbuild;
    Ref<StaticsnVariables> staticsnvariables;
    // Scene-supplied: the pod's rear trigger (this object, in the game) and the exit trigger
    // carrying StandardVehicleFixedCollider.
    ObjectHandle rearcollider;
    ObjectHandle vehiclefixcollider;

    // The fastest rightward approach (units/s) the dock accepts, and what a faster one costs.
    static constexpr float kFastestApproach = 1.0f;
    static constexpr int kFastApproachDamage = 10;
    // The build stage above which each kind of delivery is fed in: payloads from the first pod
    // on, captured junk once the second pod is in place.
    static constexpr int kPayloadsAbove = 0;
    static constexpr int kJunkAbove = 1;

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerContact(SceneObject& other) override;

  private:
    void ShowTrigger(const ObjectHandle& trigger, bool shown, const char* what);
    void HandOver(StaticsnVariables& board, bool junk);
};

}  // namespace oy
