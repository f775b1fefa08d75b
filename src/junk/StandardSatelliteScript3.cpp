/*
 * Passes false, as kind 2 does: drifting resets neither parking latch.
 */
#include "junk/StandardSatelliteScript3.hpp"

namespace oy {

StandardSatelliteScript3::StandardSatelliteScript3()
    : SatelliteDriftScript(/*rearmsParking=*/false) {}

}  // namespace oy
