#include "junk/StandardCMDSatelliteScript2.hpp"

namespace oy {

// The right panel sits 0.1 lower than the left on this look.
const PanelLayout StandardCMDSatelliteScript2::kLayout{
    {{2.996f, 6.37f, 0}, 0}, {{-2.996f, 6.27f, 0}, 180}, true};

StandardCMDSatelliteScript2::StandardCMDSatelliteScript2() : CarriedPanelScript(kLayout) {}

}  // namespace oy
