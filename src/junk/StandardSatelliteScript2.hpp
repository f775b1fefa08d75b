#pragma once
// The drift of a satellite of kind 2 (the template `satellite2`); its parking is never re-armed: it
// parks once in its life. See SatelliteDriftScript.

#include "junk/SatelliteDriftScript.hpp"

namespace oy {

class StandardSatelliteScript2 : public SatelliteDriftScript {
  public:
    StandardSatelliteScript2();
};

}  // namespace oy
