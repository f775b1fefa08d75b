/*
 * Builds reusable mechanical details (striped plates, trusses, hoses, lamps, gradient bands) out
 * of the basic polygons, lines, circles and glows of an `Art`. The drawing helpers add elements to
 * the picture the caller passes in, so call order is paint order and later pieces cover earlier
 * ones. `Arc` and `Shade` draw nothing: they return points and colours for callers to feed into
 * outlines. `Stamp` works a level higher, replaying the elements of a finished picture into
 * another one under a scale, turn and shift.
 */
#include "scenes/art/kit/PartsKit.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "scenes/art/kit/TileShapes.hpp"

namespace oy {

void PartsKit::HazardStripe(Art& art, Vec2 lo, Vec2 hi) {
    art.Rect(lo, hi, kHazardYellow);
    // The stripes lean at 45 degrees, since their top edge is shifted by the plate's own height. A
    // plate 0.3 wide and 0.08 high gets a period of 0.176, half black and half yellow; the floor
    // of 0.12 keeps stripes on very thin plates from becoming too fine.
    const float h = hi.y - lo.y, period = std::max(0.12f, h * 2.2f);
    // Starting one height left of the plate lets the first stripe's slanted top reach the upper
    // left corner.
    for (float x = lo.x - h; x < hi.x; x += period) {
        std::vector<ArtVertex> stripe =
            TileShapes::ClipToBox({{{x, lo.y}, kHazardBlack},
                                   {{x + period * 0.5f, lo.y}, kHazardBlack},
                                   {{x + period * 0.5f + h, hi.y}, kHazardBlack},
                                   {{x + h, hi.y}, kHazardBlack}},
                                  lo, hi);
        if (!stripe.empty()) art.Polygon(std::move(stripe));
    }
}

void PartsKit::Truss(Art& art, Vec2 from, Vec2 to, float depth, int bays, const TrussStyle& style) {
    const Vec2 along = to - from;
    const float length = along.Length();
    const Vec2 unit = along * (1 / length);
    const Vec2 across = Vec2{-unit.y, unit.x} * (depth * 0.5f - style.chord * 0.5f);
    // A fraction of the length, so that half a stroke's width at each end stays within `from` and
    // `to`.
    const float inset = std::max(style.chord, style.web) * 0.5f / length;
    auto at = [&](float t, float side) {
        return from + along * (inset + (1 - 2 * inset) * t) + across * side;
    };
    for (int i = 0; i < bays; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(bays);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(bays);
        // Without `crossed`, even bays rise and odd bays fall, giving one continuous zigzag.
        if (style.crossed || i % 2 == 0) art.Line(at(t0, -1), at(t1, 1), style.web, style.webColor);
        if (style.crossed || i % 2 == 1) art.Line(at(t0, 1), at(t1, -1), style.web, style.webColor);
        if (style.rungs && i > 0) {
            art.Line(at(t0, -1), at(t0, 1), style.web * 1.2f, style.webColor);
        }
    }
    if (style.chord <= 0) return;
    // The chords come last to cover the ends of the web.
    for (float side : {-1.0f, 1.0f})
        art.Line(at(0, side), at(1, side), style.chord, style.chordColor);
}

void PartsKit::Hose(Art& art, Vec2 from, Vec2 to, float sag, float width) {
    const int steps = 8;
    Vec2 previous = from;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / steps;
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so `sag` is the drop at the middle,
        // straight down whatever the hose's direction.
        const Vec2 next = from + (to - from) * t + Vec2{0, -sag * 4 * t * (1 - t)};
        art.Line(previous, next, width, Color::Hex(0x1e232a));
        art.Line(previous + Vec2{0, width * 0.22f}, next + Vec2{0, width * 0.22f}, width * 0.25f,
                 Color::Hex(0x4a525e));
        previous = next;
    }
}

void PartsKit::WarningLight(Art& art, Vec2 at, float glow) {
    art.Glow(at, glow, Color::Hex(0xff3b2e, 0.7f));
    art.Circle(at, glow * 0.18f, Color::Hex(0xffb0a6), Color::Hex(0xff5a4a));
}

// Returns `steps` + 1 points, both ends included; `steps` must be above zero. From 0 to 90 degrees
// in 6 steps gives 7 points, 15 degrees apart.
std::vector<Vec2> PartsKit::Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees,
                                int steps) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float a = (fromDegrees + (toDegrees - fromDegrees) * t) * kDegToRad;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

void PartsKit::Band(Art& art, const std::vector<Vec2>& top, float bottomY, Color topColor,
                    Color bottomColor) {
    std::vector<ArtVertex> outline;
    outline.reserve(top.size() + 2);
    // Beginning below the last top point and then the first closes the outline without crossing
    // itself when `top` runs steadily in x. `top` must not be empty.
    outline.push_back({{top.back().x, bottomY}, bottomColor});
    outline.push_back({{top.front().x, bottomY}, bottomColor});
    for (Vec2 point : top) outline.push_back({point, topColor});
    art.Polygon(std::move(outline));
}

Color PartsKit::Shade(Color color, float factor) {
    // Factors above 1 lighten and are not clamped here; alpha stays as it was.
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

void PartsKit::Stamp(Art& into, const Art& part, Vec2 at, float degrees, Vec2 scale) {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    const auto place = [&](Vec2 p) {
        const Vec2 q{p.x * scale.x, p.y * scale.y};
        return Vec2{at.x + c * q.x - s * q.y, at.y + s * q.x + c * q.y};
    };
    // Radii and line widths follow the y scale alone, so under an uneven scale circles move apart
    // but stay round.
    const float across = scale.y;
    for (const ArtElement& e : part.Elements()) {
        switch (e.kind) {
            case ArtElement::Kind::Polygon: {
                std::vector<ArtVertex> outline = e.vertices;
                for (ArtVertex& v : outline) v.position = place(v.position);
                into.Polygon(std::move(outline));
                break;
            }
            case ArtElement::Kind::Circle:
                into.Circle(place(e.center), e.radius * across, e.color, e.edgeColor);
                break;
            case ArtElement::Kind::Line:
                // A line element stores half its width, while `Line` takes the full width.
                into.Line(place(e.from), place(e.to), 2 * e.radius * across, e.color);
                break;
            case ArtElement::Kind::Glow:
                into.Glow(place(e.center), e.radius * across, e.color);
                break;
        }
    }
}

}  // namespace oy
