#pragma once
// The ministation's salvage by placement (JunkAutopilot): the modules come off one by one in the
// order of the salvage state `ministationstateint` (0 to 10: Module1 to Module11 next; 100: all
// salvaged, nothing left). Each pickup puts the drone beside the open module of the parked
// ministation; Module5 and Module8 make the failure tests pending, which the next dock visit
// runs. Delays: 2 s from the begin, 5 s to the dock, 10 s from the dock, 30 s of repair wait.

#include "autopilot/JunkAutopilot.hpp"

namespace oy {

class AutoPilotMinistation : public JunkAutopilot {
  public:
    AutoPilotMinistation();
    void MinistationBegin() { Begin(); }
    // Where each pickup puts the drone, Module1 first (the scene parks the modules to fit).
    static const Placement* Pickups();

  protected:
    int NextPickup(bool atDock) override;
};

}  // namespace oy
