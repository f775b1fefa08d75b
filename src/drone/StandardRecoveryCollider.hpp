#pragma once
// Recovery zone 1, the marked landing pad on the apron beside the launch pad, served by
// helicopter 1 (StandardRecoveryScript). A soft touch-down (vy >= -1) still costs a point here,
// as a firm one does; the zone sets `recovery` and stores the junk field's state before the
// animation selector. See StandardRecoveryZone for the landing itself.

#include "drone/StandardRecoveryZone.hpp"

namespace oy {

class StandardRecoveryCollider : public StandardRecoveryZone {
  public:
    StandardRecoveryCollider();
};

}  // namespace oy
