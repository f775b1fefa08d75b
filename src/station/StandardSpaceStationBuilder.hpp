#pragma once
// The station builder at the build location. So far it holds only the automatic undock, which
// the drone's flight model runs when refuelling at the station ends: the stabiliser lets go and
// the drone thrusts down for two seconds, as if the thrust-down button were held, to move clear.
// The hand-over (BuildButton) and the restoring of the build site arrive with the build site.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class StaticsnVariables;

class StandardSpaceStationBuilder : public GameScript {
  public:
    // Found on creation (and the log, GameScript).
    Ref<DashBoardScript> dashboardscript;
    Ref<StaticsnVariables> staticsnvariables;

    // How long the push away holds the thrust-down command, seconds.
    static constexpr double kPushAwayDelay = 2.0;

    void OnCreate() override;

    // The automatic undock: release the stabiliser and thrust down until PushAway.
    void DriftAway();

  private:
    void PushAway();
};

}  // namespace oy
