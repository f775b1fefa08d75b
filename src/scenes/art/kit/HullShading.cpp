#include "scenes/art/kit/HullShading.hpp"

#include <cmath>

namespace oy {
namespace {

// One side's shadow, full at the hull's edge and clear at `inner` of the half width in from it,
// as one quad per stretch of the profile: a single outline would be triangulated as a fan, and
// the fan's long triangles smear the shadow across a curved nose. Where two quads meet, their
// anti-aliased edges let a faint line of less shadow through; two layers of half strength with
// staggered joints keep that line below what the eye can see.
void Side(Art& art, const std::vector<Vec2>& profile, Vec2 centre, float sign, float inner,
          Color shadow) {
    auto layer = [&](const std::vector<Vec2>& points, Color color) {
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 a = points[i - 1], b = points[i];
            art.Polygon({{{centre.x + sign * a.x, centre.y + a.y}, color},
                         {{centre.x + sign * b.x, centre.y + b.y}, color},
                         {{centre.x + sign * b.x * inner, centre.y + b.y}, Color::Clear()},
                         {{centre.x + sign * a.x * inner, centre.y + a.y}, Color::Clear()}});
        }
    };
    if (profile.size() <= 2) {
        layer(profile, shadow);
        return;
    }
    // Two layers of this strength make one of the shadow's own.
    const Color half = shadow.WithAlpha(1 - std::sqrt(1 - shadow.a));
    layer(profile, half);
    std::vector<Vec2> staggered{profile.front()};
    for (std::size_t i = 1; i < profile.size(); ++i) {
        staggered.push_back((profile[i - 1] + profile[i]) * 0.5f);
    }
    staggered.push_back(profile.back());
    layer(staggered, half);
}

}  // namespace

void HullShading::Roundness(Art& art, const std::vector<Vec2>& profile, Vec2 centre, Sides sides) {
    if (sides != Sides::Right) Side(art, profile, centre, -1, 0.3f, Color::Hex(0x8796ab, 0.45f));
    if (sides != Sides::Left) Side(art, profile, centre, 1, 0.15f, Color::Hex(0x4d5a6e, 0.6f));
}

}  // namespace oy
