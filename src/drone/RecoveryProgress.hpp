#pragma once
// The stored progress that a recovery writes: when the drone lands on a recovery zone and again
// when the helicopter brings it home and the scene reloads. The callers choose the order of the
// groups; each group writes its keys through PlayerPrefsManager from the blackboard's class-wide
// values (StaticsnVariables, AnimationController) and the junk field's `satdiff`.

namespace oy {

class RecoveryProgress {
  public:
    // The build stage, the fuel pod's fuel, the three component stores and the drones used.
    static void SaveStores();
    // The station's and the moonlander's build-drone steps, station drones first.
    static void SaveBuildDroneSteps();
    // The animation selector, as it stands.
    static void SaveSelector();
    // The animation selector after the interrupted-fuel-pod repair: at build stage 4 with the
    // dock unfinished the store receives animator 4, station progress 1 and dock progress 8.
    static void SaveSelectorRepaired();
    // The junk field's state.
    static void SaveSatDiff();
};

}  // namespace oy
