#pragma once
// The satellites by placement (JunkAutopilot), cycling Sat1 to Sat10 by the own `counter` (dock
// visits since the last wrap; 0 at each scene start, so a new scene begins with Sat1): each dock
// visit with no failure test pending counts one more and goes on to Sat(counter + 1), wrapping to
// Sat1 after Sat10; the repair wait goes on to the pickup that would have followed. Nothing is
// left once the moonlander is complete (`moonlanderanime` 1000): the chain hands back through
// AllBuilt. Sat5 and Sat8 make the failure tests pending. Delays: 20 s from the begin, 30 s to the
// dock, 20 s from the dock, 20 s of repair wait.

#include "autopilot/JunkAutopilot.hpp"

namespace oy {

class AutoPilotSatellites : public JunkAutopilot {
  public:
    int counter = 0;

    AutoPilotSatellites();
    void OnStart() override;
    void SatellitesBegin() { Begin(); }

  protected:
    int NextPickup(bool atDock) override;
};

}  // namespace oy
