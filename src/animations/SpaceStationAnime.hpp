#pragma once
// The space station's assembly beside the finished construction pod: once the dock is complete
// (animator 4, build stage at least 4, podbuildanime 8) the two station build drones carry the
// station's parts one by one from the stock to their markers (TwoDroneAssembly), using up the
// delivered material (compA, compB, compC) as they go. A drone carries its part up to its
// marker's height and left onto it, and leaves right to the waypoint's x and down to its height.
// When both drones are done the station under construction gives way to the finished station,
// the moonlander's assembly starts and the drone state string gets one docked drone per drone
// left.
//
// The part index of each drone is AnimationController's drone1buildstatestation /
// drone2buildstatestation (1000 once the drone is done); the build's progress is
// spacestationanime.

#include <string>

#include "animations/TwoDroneAssembly.hpp"
#include "platform/Handle.hpp"

namespace oy {

class SpaceStationAnime : public TwoDroneAssembly {
  public:
    SpaceStationAnime();

    // Scene parts: the finished station and the station under construction.
    ObjectHandle fullstation;
    ObjectHandle stationmover;

    // The last part index each drone places (drone 1 has 82 parts, drone 2 81).
    static constexpr int kDrone1Limit = 81;
    static constexpr int kDrone2Limit = 80;

    // The drone state string once the station is done, by the drones used up (`lives`, -3 to
    // 2): "2" at position lives + 3 (from 0), "1" before it and "0" after it; any other count
    // leaves `current` as it is.
    static std::string DroneStateAfterBuild(int lives, const std::string& current);

  private:
    bool Ready() const override;
    Materials MaterialsInUse(int index) const override;
    void Finish() override;
};

}  // namespace oy
