#pragma once
// The two telescopes by placement (JunkAutopilot): Telescope1 while telescope 1 is not captured
// (`telescopestate1` 0), then Telescope2; nothing is left once both are. This member never runs
// the failure tests, even when they are pending. Delays: 10 s from the begin, 10 s to the dock,
// 20 s from the dock, 30 s of repair wait.

#include "autopilot/JunkAutopilot.hpp"

namespace oy {

class AutoPilotTelescopes : public JunkAutopilot {
  public:
    AutoPilotTelescopes();
    void TelescopesBegin() { Begin(); }

  protected:
    int NextPickup(bool atDock) override;
};

}  // namespace oy
