/*
 * Draws shapes into a tile so that they carry on across its edges. Ellipse and Glow turn round
 * shapes into convex polygons and pass them to Convex, which shifts each by up to one tile either
 * way, has ClipToBox cut every copy that may show, and adds what is left to the art.
 */
#include "scenes/art/kit/TileShapes.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace oy {
namespace {

// The first point isn't repeated at the end, so users close the outline by wrapping the index.
std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, int steps) {
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)});
    }
    return points;
}

}  // namespace

std::vector<ArtVertex> TileShapes::ClipToBox(std::vector<ArtVertex> outline, Vec2 lo, Vec2 hi) {
    struct Side {
        bool vertical;
        float limit, sign;  // inside where sign * (coordinate - limit) >= 0
    };
    const Side sides[] = {{false, lo.x, 1}, {false, hi.x, -1}, {true, lo.y, 1}, {true, hi.y, -1}};
    for (const Side& side : sides) {
        if (outline.empty()) break;
        auto value = [&](const ArtVertex& v) {
            return side.sign * ((side.vertical ? v.position.y : v.position.x) - side.limit);
        };
        std::vector<ArtVertex> kept;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const ArtVertex& a = outline[i];
            const ArtVertex& b = outline[(i + 1) % outline.size()];
            const float va = value(a), vb = value(b);
            if (va >= 0) kept.push_back(a);
            if ((va >= 0) != (vb >= 0)) {
                // The ends lie on opposite sides, so the divisor can't be zero: with va = 3 and vb
                // = -1, t is 0.75, three quarters of the way to b.
                const float t = va / (va - vb);
                kept.push_back(
                    {a.position + (b.position - a.position) * t, a.color.Lerp(b.color, t)});
            }
        }
        outline = std::move(kept);
    }
    if (outline.size() < 3) outline.clear();
    return outline;
}

// The outline needs at least one corner, since the bounds start from the first.
void TileShapes::Convex(const std::vector<ArtVertex>& outline) {
    Vec2 lo = outline.front().position, hi = lo;
    for (const ArtVertex& v : outline) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    const Vec2 size = hi_ - lo_;
    for (float dx : {-size.x, 0.0f, size.x}) {
        for (float dy : {-size.y, 0.0f, size.y}) {
            // In a tile from 0 to 10, a shape spanning x 9 to 12 also shows shifted by -10, at -1
            // to 2, later cut to 0 to 2.
            if (lo.x + dx > hi_.x || hi.x + dx < lo_.x || lo.y + dy > hi_.y || hi.y + dy < lo_.y) {
                continue;
            }
            std::vector<ArtVertex> copy = outline;
            for (ArtVertex& v : copy) v.position += Vec2{dx, dy};
            copy = ClipToBox(std::move(copy), lo_, hi_);
            if (!copy.empty()) art_.Polygon(std::move(copy));
        }
    }
}

void TileShapes::Ellipse(Vec2 centre, Vec2 radii, Color color, int steps) {
    std::vector<ArtVertex> outline;
    for (Vec2 p : EllipseOutline(centre, radii, steps)) outline.push_back({p, color});
    Convex(outline);
}

void TileShapes::Glow(Vec2 centre, Vec2 radii, Color color, int sectors) {
    const std::vector<Vec2> rim = EllipseOutline(centre, radii, sectors);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        // The rim keeps the colour's hue at zero alpha, so only the opacity fades.
        Convex({{centre, color},
                {rim[i], color.WithAlpha(0)},
                {rim[(i + 1) % rim.size()], color.WithAlpha(0)}});
    }
}

}  // namespace oy
