#include "scenes/art/sky/SpaceArt.hpp"

#include <cmath>
#include <memory>

#include "scenes/art/kit/Scatter.hpp"
#include "scenes/art/kit/TileShapes.hpp"

namespace oy {
namespace {

// The star field's box, and how much narrower than tall a round star is drawn in it.
constexpr Vec2 kFieldLo{-0.5f, -0.5f}, kFieldHi{0.5f, 0.5f};
constexpr float kSquash = 3.0f / 7.0f;

// A star (`radius` tall, squashed so it reads round on screen) and a soft glow squashed alike.
void Star(TileShapes& sky, Vec2 centre, float radius, Color color, int steps) {
    sky.Ellipse(centre, {radius * kSquash, radius}, color, steps);
}
void Haze(TileShapes& sky, Vec2 centre, float radius, Color color, int sectors) {
    sky.Glow(centre, {radius * kSquash, radius}, color, sectors);
}

// The middle line of the galaxy's band at x: it wanders up and down once across the tile, so
// it meets itself at the sides.
float BandMiddle(float x) {
    return -0.06f + 0.22f * std::sin(2 * kPi * (x - kFieldLo.x) + 0.6f);
}

// The galaxy's band: a soft strip along its middle line, brighter in places, fading to nothing
// `half` above and below it. One quad per stretch (a long strip drawn as one outline would be
// triangulated as a fan and its glow smeared); at this faintness their joints cannot be seen.
void MilkyBand(Art& art, float half, Color color, float phase) {
    const int steps = 16;
    auto at = [&](int i) {
        const float t = static_cast<float>(i) / steps;
        const float x = kFieldLo.x + t;
        const float strength = 0.65f + 0.35f * std::sin(2 * kPi * 2 * t + phase);
        return ArtVertex{{x, BandMiddle(x)}, color.WithAlpha(color.a * strength)};
    };
    for (int i = 0; i < steps; ++i) {
        const ArtVertex a = at(i), b = at(i + 1);
        for (float side : {-1.0f, 1.0f}) {
            art.Polygon({a,
                         b,
                         {{b.position.x, b.position.y + side * half}, color.WithAlpha(0)},
                         {{a.position.x, a.position.y + side * half}, color.WithAlpha(0)}});
        }
    }
}

}  // namespace

ArtRef SpaceArt::StarField() {
    auto art = std::make_shared<Art>("SpaceStarField");
    art->Rect(kFieldLo, kFieldHi, Color::Hex(0x03050c));
    // The galaxy's band: a broad faint haze, a brighter core and a few glowing star clouds.
    MilkyBand(*art, 0.2f, Color::Hex(0x4a5a8c, 0.14f), 0.0f);
    MilkyBand(*art, 0.07f, Color::Hex(0xa8a4d8, 0.08f), 1.7f);
    TileShapes sky(*art, kFieldLo, kFieldHi);
    Scatter scatter(20250301u);
    for (int i = 0; i < 4; ++i) {
        const float x = scatter.Between(kFieldLo.x, kFieldHi.x);
        const Color tint = i % 2 ? Color::Hex(0x8a7ad0, 0.07f) : Color::Hex(0x7aa8e0, 0.07f);
        Haze(sky, {x, BandMiddle(x) + scatter.Between(-0.05f, 0.05f)}, scatter.Between(0.06f, 0.1f),
             tint, 12);
    }

    const Color tints[] = {Color::Hex(0xffffff), Color::Hex(0xdce8ff), Color::Hex(0xfff2dc),
                           Color::Hex(0xc4d6ff)};
    const Color rare[] = {Color::Hex(0xffb870), Color::Hex(0xff8a70), Color::Hex(0x9fc4ff)};
    // Radii are fractions of the tile's height, which is 30 world units at the closest zoom
    // (about 930 pixels on a 720-pixel screen). Some of the faint ones crowd along the band.
    for (int i = 0; i < 380; ++i) {
        Vec2 at{scatter.Between(kFieldLo.x, kFieldHi.x), scatter.Between(kFieldLo.y, kFieldHi.y)};
        if (i % 4 == 0) at.y = BandMiddle(at.x) + scatter.Between(-0.09f, 0.09f);
        const float kind = scatter.Next();
        const float pick = scatter.Next();
        const Color tint = pick < 0.06f ? rare[static_cast<int>(pick / 0.02f)]
                                        : tints[static_cast<int>(pick * 3.99f)];
        if (kind < 0.7f) {
            Star(sky, at, scatter.Between(0.0009f, 0.0014f),
                 tint.WithAlpha(scatter.Between(0.35f, 0.85f)), 6);
        } else if (kind < 0.94f) {
            Star(sky, at, scatter.Between(0.0015f, 0.0021f), tint.WithAlpha(0.95f), 8);
        } else {
            Haze(sky, at, 0.012f, tint.WithAlpha(0.16f), 6);
            Star(sky, at, 0.0027f, Color::White(), 10);
        }
    }
    // Rasterised once as a large tile: about one texel per screen pixel across at 1280 x 720.
    art->SetPixelsPerUnit(2048);
    return art;
}

}  // namespace oy
