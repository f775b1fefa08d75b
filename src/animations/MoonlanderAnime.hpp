#pragma once
// The moon vehicle's assembly beside the station, once the station is finished (animator 5 and
// spacestationanime 1000). The two station build drones work through their own lists of the
// vehicle's parts (TwoDroneAssembly): a drone carries its part down to its target's height and
// right onto it, and leaves left to the waypoint's x and up to its height. While the build runs
// the delivered material (compA, compB, compC) is used up by the table of MaterialsFor. When
// both drones are done the vehicle under construction gives way to the finished vehicle as
// scenery for one frame, then to the live moon vehicle created from its template, the build stage
// becomes 13 and the next mission pop-up shows.
//
// The part indices are drone1buildstatelander and drone2buildstatelander (1000 once a drone is
// done); the build's progress is moonlanderanime.

#include "animations/TwoDroneAssembly.hpp"
#include "platform/Handle.hpp"
#include "platform/Template.hpp"

namespace oy {

class StandardTaskScript;
class StaticsnVariables;

class MoonlanderAnime : public TwoDroneAssembly {
  public:
    MoonlanderAnime();

    // Scene-supplied: the vehicle under construction (the parts' parent), the finished vehicle
    // as scenery and the live vehicle's template.
    ObjectHandle moonlandermover;
    ObjectHandle moonlanderinplace;
    Template moonlanderprefab;

    // Set by the script.
    Ref<StaticsnVariables> staticsnvariables;
    Ref<StandardTaskScript> standardtaskscript;
    // The one-shot latch of the swap to the live vehicle: it runs while both are 1.
    int int1 = 0;
    int int2 = 0;

    // The last part index each drone places (drone 1 has 73 parts, drone 2 72).
    static constexpr int kDrone1Last = 72;
    static constexpr int kDrone2Last = 71;
    // The build runs while animator is kBuilding and leaves it at kBuilt.
    static constexpr int kBuilding = 5;
    static constexpr int kBuilt = 6;
    // It needs the build stage at least kFirstBuildStage and sets kComplete at the swap.
    static constexpr int kFirstBuildStage = 4;
    static constexpr int kComplete = 13;

    // Which materials drone 1's part index k uses up.
    static Materials MaterialsFor(int k);

    void OnStart() override;
    void OnFrame() override;

  private:
    bool Ready() const override;
    Materials MaterialsInUse(int index) const override;
    void Finish() override;
    void SwapToLiveVehicle();
};

}  // namespace oy
