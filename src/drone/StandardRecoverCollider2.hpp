#pragma once
// Recovery zone 2, the landing deck of the recovery ship out at sea, served by helicopter 2
// (StandardRecoveryScript2). A soft touch-down (vy >= -1) costs nothing here, a firm one a point;
// the zone sets `recovery2` and stores the junk field's state after the build-drone steps. See
// StandardRecoveryZone for the landing itself.

#include "drone/StandardRecoveryZone.hpp"

namespace oy {

class StandardRecoverCollider2 : public StandardRecoveryZone {
  public:
    StandardRecoverCollider2();
};

}  // namespace oy
