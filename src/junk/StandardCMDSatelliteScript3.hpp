#pragma once
// The panels of a carried satellite of the third look (blue): a narrow body with its
// panels close in; they slide in and then fold down.
// The panels' motions are CarriedPanelScript's; this kind hands over its open positions.

#include "junk/CarriedPanelScript.hpp"

namespace oy {

class StandardCMDSatelliteScript3 : public CarriedPanelScript {
  public:
    StandardCMDSatelliteScript3();
    static const PanelLayout kLayout;
};

}  // namespace oy
