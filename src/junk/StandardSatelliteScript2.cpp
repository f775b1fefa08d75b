/*
 * Passes false, so drifting leaves both parking latches as they are.
 */
#include "junk/StandardSatelliteScript2.hpp"

namespace oy {

StandardSatelliteScript2::StandardSatelliteScript2()
    : SatelliteDriftScript(/*rearmsParking=*/false) {}

}  // namespace oy
