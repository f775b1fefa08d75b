#pragma once
// Progress of the build animations: which assembly runs next (`animator`), how far the
// construction dock, the station and the moonlander have come, and where the four build drones
// stand. Class-wide values only; the object in a game scene loads the stored progress when it is
// created and sets the animation step sizes when the scene starts. It does nothing per frame.
//
// animator: 0 to 3 the construction pods and the fuel pod, 4 the station, 5 the moonlander,
// 6 everything built. podbuildanime: 0 to 3 pods placed, 4 to 7 fuel pod intake, 8 dock complete.
// spacestationanime and moonlanderanime: 0 not begun, 1 under way, 1000 complete.

#include "platform/Script.hpp"

namespace oy {

class ClassValues;

class AnimationController : public Script {
  public:
    // Each class-wide value is also a line of classValues (AnimationController.cpp): the state
    // dump and the tests' reset of everything go through that table.
    static const ClassValues classValues;
    static inline int animator = 0;
    // World units a building part moves per frame, degrees a turning part rotates per frame.
    static inline float animationspeed = 0;
    static inline float animationrotation = 0;
    static inline int spacestationanime = 0;
    static inline int podbuildanime = 0;
    static inline int moonlanderanime = 0;
    static inline int drone1buildstatestation = 0;
    static inline int drone2buildstatestation = 0;
    static inline int drone1buildstatelander = 0;
    static inline int drone2buildstatelander = 0;
    static inline int payloaddropanimeint = 0;
    static inline int interruptedanimations = 0;
    static inline bool payloadinposition = false;
    static inline int payloadinpositionint = 0;

    void OnCreate() override;
    void OnStart() override;

    // Loads animator, the three assembly progress values and the four build-drone steps from the
    // progress store.
    static void LoadProgress();

    // An interrupted fuel pod (build stage 4 with the dock not complete) counts as assembled:
    // animator becomes 4 and the store receives animator 4, station progress 1 and dock
    // progress 8. Returns whether the repair was needed.
    static bool RepairInterruptedFuelPod();

    // Registers the "AnimationController" section of --dump-state (call once at start).
    static void RegisterStateDump();
};

}  // namespace oy
