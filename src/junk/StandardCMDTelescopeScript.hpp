#pragma once
// The panels of the carried telescope: two wings tilted a little down from its tube; they
// slide in along the tilt and do not fold.
// The panels' motions are CarriedPanelScript's; this kind hands over its open positions.

#include "junk/CarriedPanelScript.hpp"

namespace oy {

class StandardCMDTelescopeScript : public CarriedPanelScript {
  public:
    StandardCMDTelescopeScript();
    static const PanelLayout kLayout;
};

}  // namespace oy
