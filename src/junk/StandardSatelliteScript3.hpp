#pragma once
// The drift of a satellite of kind 3 (the template `satellite3`); its parking is never re-armed: it
// parks once in its life. See SatelliteDriftScript.

#include "junk/SatelliteDriftScript.hpp"

namespace oy {

class StandardSatelliteScript3 : public SatelliteDriftScript {
  public:
    StandardSatelliteScript3();
};

}  // namespace oy
