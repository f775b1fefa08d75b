#pragma once
// The abandoned ministation: a body with eleven modules that the drone salvages one at a time,
// always the next in a fixed order (Airlock1, Lab2, Hab1, Lab4, Hab2, Lab3, cmdmodpod, commpod,
// Lab5, Storepod, Airlock2). The script names its object "MiniStationBody" (the breakup finds it
// so), drifts it to the right across the junk field and wraps it back to its start, parks it for
// the autopilot, publishes its position in the junk field, and shows exactly the modules still
// there with only the next one's docking box open for capture. While parked for the autopilot,
// the next module waits at its own pickup place ("GameTestingPositions/Ministation/ModuleN",
// where the autopilot's pickup for it leads the drone); the others stay in the station's row,
// and every module is back in the row once the autopilot is off.
//
// The salvage state is the shared StaticsnVariables::ministationstateint: 0 untouched, k = 1 to
// 10 modules 1 to k taken, 100 fully salvaged (or lost). World units and seconds.

#include <array>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class PhysicsBody;
class StaticsnVariables;

class MiniStationMaster : public Script {
  public:
    static constexpr int kModules = 11;
    static constexpr int kSalvaged = 100;   // the state once the last module is taken, or lost
    static constexpr float kSpeed = 14.5f;  // to the right, units per second
    // Past this x it wraps back to its start; at or below the sink height a wrap loses it.
    static constexpr float kWrapX = 3400;
    static constexpr float kSinkY = 1500;
    static constexpr Vec3 kStart{-300, 4000, 0};
    static constexpr double kWrapRearm = 5.0;  // seconds: at most one wrap in this time

    // Found on start.
    Ref<PhysicsBody> rb2d;
    float speed = 0;
    int int1 = 0, int2 = 0;  // wrap latch
    int int3 = 0, int4 = 0;  // parking latch: autopilot on / parking still due
    // Scene-supplied: the docking boxes (db) and the modules themselves (ob), in salvage order.
    std::array<ObjectHandle, kModules> db;
    std::array<ObjectHandle, kModules> ob;
    // Found on creation, and the parking place on start (by path).
    Ref<StaticsnVariables> staticsnvariables;
    ObjectHandle ministationtestingpos;
    std::array<ObjectHandle, kModules> modulepickups;  // the modules' pickup places, on start

    // Whether module i (1 to 11) and its docking box are shown at salvage state `state`: module
    // i while i > state, only box state + 1 (none for a state outside 0 to 10).
    static bool ModuleShown(int i, int state);
    static bool BoxShown(int i, int state);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // A wrap: back to the start (the latch re-arms 5 s later), or, once it has sunk to 1500 or
    // below, lost for good: state 100 stored, its position cleared, the ministation destroyed.
    void MoveForOrbitSim();

  private:
    void ResetTrigger();
    void Drift(StaticsnVariables& board, PhysicsBody& body);
    void Park(PhysicsBody& body);
    // Shows the modules (and, with `boxes`, the docking boxes) by the salvage state.
    void ShowModules(bool boxes);
    // The next module at its pickup place while `parked`, every other one in the row.
    void PlaceModules(bool parked);

    std::array<Vec3, kModules> homes_{};  // each module's place in the row (local)
};

}  // namespace oy
