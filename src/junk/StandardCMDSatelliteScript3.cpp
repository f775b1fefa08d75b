/*
 * Gives the shared panel motion two mirrored open positions, 1.56 units either side.
 */
#include "junk/StandardCMDSatelliteScript3.hpp"

namespace oy {

const PanelLayout StandardCMDSatelliteScript3::kLayout{
    {{1.56f, 5.48f, 0}, 0}, {{-1.56f, 5.48f, 0}, 180}, true};

StandardCMDSatelliteScript3::StandardCMDSatelliteScript3() : CarriedPanelScript(kLayout) {}

}  // namespace oy
