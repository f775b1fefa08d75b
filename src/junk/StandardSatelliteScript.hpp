#pragma once
// The drift of a satellite of kind 1 (the template `satellite`); its parking is re-armed each time
// the autopilot is switched off: it parks every time the autopilot comes on. See
// SatelliteDriftScript.

#include "junk/SatelliteDriftScript.hpp"

namespace oy {

class StandardSatelliteScript : public SatelliteDriftScript {
  public:
    StandardSatelliteScript();
};

}  // namespace oy
