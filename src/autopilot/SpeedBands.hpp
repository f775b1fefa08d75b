#pragma once
// The speed bands of the space autopilot's manoeuvres, as data: a table of rows, each giving
// the band (lower and upper speed, world units per second) that a velocity controller holds
// while the distance to the manoeuvre's aim point (world units, taken as a magnitude) is
// strictly beyond the row's `beyond`. Rows run from the farthest to the nearest; the first row
// the distance is beyond wins, so a row covers (beyond, previous row's beyond].
//
// The two approach tables to the station (the build location and the fuel pod) are shared by
// the delivery and the refuelling, which add their own last rows near the aim point.

#include <span>

namespace oy {

struct SpeedBand {
    float beyond;  // the row holds while the distance is strictly greater than this
    float min;
    float max;
};

// The row for `distance` (a magnitude), or nullptr when it is within every row's `beyond`.
inline const SpeedBand* BandFor(std::span<const SpeedBand> table, float distance) {
    for (const SpeedBand& row : table) {
        if (distance > row.beyond) return &row;
    }
    return nullptr;
}

namespace bands {
// Horizontal and vertical approach to a point of the station, far to near.
inline constexpr SpeedBand kStationApproachX[] = {{500, 30, 35}, {150, 10, 11}, {10, 5, 6}};
inline constexpr SpeedBand kStationApproachY[] = {{500, 20, 25}, {150, 10, 12}, {10, 5, 7}};
}  // namespace bands

}  // namespace oy
