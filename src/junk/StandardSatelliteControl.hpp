#pragma once
// The junk field: where every drifting piece of space junk is. For now it holds only the
// class-wide positions of the ten satellites, the two telescopes and the ministation, which the
// dashboard's target read-outs and the radar read; the field's behaviour (drifting orbits,
// capture, difficulty) arrives later and keeps them up to date.
//
// World units. A piece whose y coordinate is exactly 0 is not in orbit (captured, or not yet
// out); all start at (0, 0).

#include "platform/Script.hpp"

namespace oy {

class ClassValues;

class StandardSatelliteControl : public Script {
  public:
    static inline float sat1x = 0, sat1y = 0;
    static inline float sat2x = 0, sat2y = 0;
    static inline float sat3x = 0, sat3y = 0;
    static inline float sat4x = 0, sat4y = 0;
    static inline float sat5x = 0, sat5y = 0;
    static inline float sat6x = 0, sat6y = 0;
    static inline float sat7x = 0, sat7y = 0;
    static inline float sat8x = 0, sat8y = 0;
    static inline float sat9x = 0, sat9y = 0;
    static inline float sat10x = 0, sat10y = 0;
    static inline float t1x = 0, t1y = 0;
    static inline float t2x = 0, t2y = 0;
    static inline float xstationx = 0, xstationy = 0;
    static const ClassValues classValues;

    // The coordinates of one piece, and every piece in target-number order (satellites 1 to 10,
    // telescopes 1 and 2, the ministation: the numbers 4 to 16), so the read-outs and the radar
    // walk one list instead of naming thirteen pairs each.
    struct Coordinates {
        float* x;
        float* y;
    };
    static constexpr int kPieces = 13;
    static const Coordinates kByTarget[kPieces];
    // The coordinates of target number `number` (4 to 16), or null for any other number.
    static const Coordinates* ForTarget(int number);
};

}  // namespace oy
