#pragma once
// The panels of a carried satellite of the second look (green): a wide body with its
// panels far out, a little lower on the right; they slide in and then fold down.
// The panels' motions are CarriedPanelScript's; this kind hands over its open positions.

#include "junk/CarriedPanelScript.hpp"

namespace oy {

class StandardCMDSatelliteScript2 : public CarriedPanelScript {
  public:
    StandardCMDSatelliteScript2();
    static const PanelLayout kLayout;
};

}  // namespace oy
