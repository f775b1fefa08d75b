#pragma once
// The launch reload operations: what the drone carries (a payload launched from Earth, or a
// captured satellite of kind 1 or 2), the station builder's build step, and the test operations
// that reset or fill the stored progress, drain the drone's tanks or damage it. Nothing else in
// the game calls them: each is bound to a button of the dashboard's test console. One object of
// the game scene carries this script.
//
// Units: component and station stores in the game's material units (3000 is the most a store
// holds), fuel in the tanks' units (see TankSizes.hpp), condition in damageindicator's points
// (10 intact, 0 or below lost).

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class StandardSpaceStationBuilder;
class StaticsnVariables;

class StandardLaunchReload : public GameScript {
  public:
    // Found on creation.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardSpaceStationBuilder> spacestationbuild;

    // A captured satellite's panels fold in this long after it is chosen, seconds.
    static constexpr double kPanelsDelay = 2.0;
    // The fill step of BuildStationTest: each store gains kStoreStep while below kStoreStepBelow;
    // from there it goes straight to kStoreFull, the most a store holds.
    static constexpr int kStoreStep = 1000;
    static constexpr int kStoreStepBelow = 2000;
    static constexpr int kStoreFull = 3000;
    // FuelMinus leaves both tanks at this: low enough to test a refuel, and off the pad's fuel
    // steps, so a pad fuelling started from it never lands on the full marks.
    static constexpr int kLowFuel = 500;
    // DamagetoDrone's hit: an intact drone keeps 2 of its 10 points, a second hit loses it.
    static constexpr int kTestDamage = 8;

    void OnCreate() override;

    // What the drone carries.
    void PayloadActive();
    void Sat1Active();
    void Sat2Active();

    // The station builder's hand-over, as the Build button does it.
    void BuildButton();

    // Stores a new game: 0 for the build stage, the station, dock and moonlander progress, the
    // station build-drone steps, the junk field, the fuel pod, the component stores, the vehicles
    // used, the telescopes, the ministation and the animation selector; the lander build-drone
    // steps, the station stores and the drone bays are kept. In memory only the build stage
    // changes: the rest holds the old game until the next scene load reads the store again.
    void BuildReset();
    // Fills the component and station stores a step, and the fuel pod, and stores them.
    void BuildStationTest();
    void FuelMinus();
    void DamagetoDrone();

  private:
    // Sets the carried satellite's flag and folds its panels in kPanelsDelay later.
    void CarrySatellite(bool StaticsnVariables::*kind);
    void Panels();
};

}  // namespace oy
