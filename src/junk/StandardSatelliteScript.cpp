/*
 * Passes true, so OnFrame resets both latches while the satellite drifts.
 */
#include "junk/StandardSatelliteScript.hpp"

namespace oy {

StandardSatelliteScript::StandardSatelliteScript() : SatelliteDriftScript(/*rearmsParking=*/true) {}

}  // namespace oy
