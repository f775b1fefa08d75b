#pragma once
// The panels of a carried satellite of the first look (red): open at the sides of its
// box, they slide in and then fold down.
// The panels' motions are CarriedPanelScript's; this kind hands over its open positions.

#include "junk/CarriedPanelScript.hpp"

namespace oy {

class StandardCMDSatelliteScript : public CarriedPanelScript {
  public:
    StandardCMDSatelliteScript();
    static const PanelLayout kLayout;
};

}  // namespace oy
