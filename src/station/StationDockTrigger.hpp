#pragma once
// What a station bay and the store pod have in common: a docking trigger that takes in a drone
// touching it slowly enough. The drone's docking box (tag "PlayerDockingBox", its parent the
// drone) must arrive with both published velocity components strictly between -1 and 1 units
// per second; a touch at 1 or faster costs 8 damage points and the drone flies on. A drone taken
// in is destroyed and the parked drone (`dummycommandmod`) is shown in its place with the damage
// markers for the drone's condition: markers 1 to k show, k 0 for 10 or more damage points up
// to 9 for below 2 (one marker more for each point lost).

#include <array>

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashboardCommandModLaunch;
class SceneObject;
class StaticsnVariables;

class StationDockTrigger : public GameScript {
  public:
    // Scene-supplied: the parked drone and its nine damage markers.
    ObjectHandle dummycommandmod;
    std::array<ObjectHandle, 9> damage;
    // Found on creation.
    Ref<DashboardCommandModLaunch> commandmodlaunchpanel;
    Ref<StaticsnVariables> staticsnvariables;

    // A touch at this speed or faster in either direction is too fast; what it costs.
    static constexpr float kFastestDocking = 1.0f;
    static constexpr int kFastDockingDamage = 8;

    void OnCreate() override;

    // The markers shown for `damagepoints` (SimulateDamage).
    static int MarkersFor(float damagepoints);
    void SimulateDamage(float damagepoints);

  protected:
    // For a contact with the drone's docking box slow enough: destroys the flying drone, shows
    // the parked one with the markers of the current damage and returns true. Too fast: the
    // damage and false. Anything else touching: false.
    bool TakeIn(SceneObject& other);
    // The cost of a too-fast touch (a bay also sounds it).
    virtual void TooFast();
};

}  // namespace oy
