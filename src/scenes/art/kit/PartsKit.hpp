#pragma once
// The kit of parts every picture of the world is drawn with, so that machines, vehicles and
// buildings look like one yard: steel trusses, hanging hoses, yellow-and-black hazard stripes
// and red warning lights, and the few shape helpers more than one picture needs (arcs, bands
// with a shaped top edge, darker shades of a colour).
//
// Everything draws into an Art in its own units (world units for world art, logical pixels for
// icons), y up; positions and sizes are the caller's.

#include <vector>

#include "platform/Math.hpp"
#include "platform/render/Art.hpp"

namespace oy {

class PartsKit {
  public:
    // ---- Parts --------------------------------------------------------------------------------
    // The hazard colours, also for toe boards and edges painted to match the stripes.
    static constexpr Color kHazardYellow = Color::Hex(0xf2c230);
    static constexpr Color kHazardBlack = Color::Hex(0x23262b);

    // Yellow and black warning stripes at 45 degrees filling the box from `lo` to `hi`.
    static void HazardStripe(Art& art, Vec2 lo, Vec2 hi);

    // A flat steel truss along the line from `from` to `to`, `depth` across: two chords (unless
    // their width is 0), a diagonal in each bay (alternating, or crossed) and rungs between
    // bays. The bars' round ends stay inside the truss's length; without chords, the webs' ends
    // reach half a web beyond the depth (the tower's legs cover them).
    struct TrussStyle {
        float chord, web;
        Color chordColor, webColor;
        bool crossed, rungs;
    };
    static void Truss(Art& art, Vec2 from, Vec2 to, float depth, int bays, const TrussStyle& style);

    // A black hose or cable hanging from one point to another, sagging `sag` in the middle,
    // with a glint along its top.
    static void Hose(Art& art, Vec2 from, Vec2 to, float sag, float width);

    // A warning light: a soft red glow of radius `glow` around a bright lamp.
    static void WarningLight(Art& art, Vec2 at, float glow);

    // ---- Shapes -------------------------------------------------------------------------------
    // Points on a circle from one angle to another (degrees, counter-clockwise from the right).
    static std::vector<Vec2> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees,
                                 int steps);
    // A polygon whose top edge follows `top` (left to right) above a flat bottom at `bottomY`,
    // top corners in one colour and bottom corners in another.
    static void Band(Art& art, const std::vector<Vec2>& top, float bottomY, Color topColor,
                     Color bottomColor);
    // Appends a copy of `part`'s elements to `into`: scaled along the part's own axes, turned
    // `degrees` counter-clockwise about its pivot, and moved so that the pivot stands at `at`.
    // Line widths and radii follow the scale across the part (y), the thin side of long parts.
    static void Stamp(Art& into, const Art& part, Vec2 at, float degrees = 0, Vec2 scale = {1, 1});

    // The colour darkened (factor < 1) or lightened, its alpha kept.
    static Color Shade(Color color, float factor);
};

}  // namespace oy
