#include "junk/StandardCMDSatelliteScript.hpp"

namespace oy {

// The panels at the box's sides, 10.17 units up the model, the right one turned round.
const PanelLayout StandardCMDSatelliteScript::kLayout{
    {{1.504518f, 10.16602f, 0}, 0}, {{-1.508178f, 10.16602f, 0}, 180}, true};

StandardCMDSatelliteScript::StandardCMDSatelliteScript() : CarriedPanelScript(kLayout) {}

}  // namespace oy
