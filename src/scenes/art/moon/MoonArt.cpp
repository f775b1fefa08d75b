#include "scenes/art/moon/MoonArt.hpp"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/ParticlePresets.hpp"
#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/kit/Scatter.hpp"

namespace oy {
namespace {

using Kit = PartsKit;

// Regolith from the lit surface to the dark rock deep inside; ridges a shade cooler and
// darker, as they stand further off; crater floors in shadow, rims catching the light.
constexpr Color kSurfaceLit = Color::Hex(0xb3b2ad);
constexpr Color kSurface = Color::Hex(0x8c8b87);
constexpr Color kDeep = Color::Hex(0x3a3a3c);
constexpr Color kRidgeTop = Color::Hex(0x7a7c82);
constexpr Color kRidgeFoot = Color::Hex(0x56585e);
constexpr Color kCraterFloor = Color::Hex(0x4a4a4b);
constexpr Color kCraterRim = Color::Hex(0xc9c8c2);

// Points along the surface line per unit, fine enough for the craters' bowls.
constexpr float kStep = 0.25f;
// Each segment's art reaches this far past its ends, under its neighbours, so that no seam of
// the background shows between them.
constexpr float kOverlap = 0.15f;
// The texture's resolution: sharp at the close zoom near the moon (about 40 units across).
constexpr float kPixelsPerUnit = 24;

// The x of the points along a segment, `step` apart, from kOverlap before it to kOverlap past.
std::vector<float> Samples(float step) {
    const float from = -kOverlap, to = MoonArt::kSegmentWidth + kOverlap;
    const int count = static_cast<int>(std::ceil((to - from) / step));
    std::vector<float> xs;
    for (int i = 0; i <= count; ++i)
        xs.push_back(from + (to - from) * static_cast<float>(i) / static_cast<float>(count));
    return xs;
}

struct Crater {
    float at, width;
};

// Relief that vanishes at both ends of a segment: whole waves of the segment's width only.
float Relief(int variant, float x) {
    const float w = 2 * kPi * x / MoonArt::kSegmentWidth;
    const float a = (variant % 2 == 0) ? 1.0f : -1.0f;
    const float b = (variant < 2) ? 0.6f : -0.8f;
    return MoonArt::kReliefHeight * (0.5f * a * std::sin(w) + 0.3f * b * std::sin(2 * w) +
                                     0.2f * std::sin(static_cast<float>(3 + variant) * w));
}

// Two or three craters per segment, clear of its ends so that the seams stay flat.
std::vector<Crater> Craters(int variant) {
    Scatter scatter(0x6d6f6fu + static_cast<std::uint32_t>(variant) * 7919u);
    std::vector<Crater> out;
    float x = 2;
    while (true) {
        const float width = scatter.Between(2.5f, 6.5f);
        const float at = x + scatter.Between(1, 6) + width * 0.5f;
        if (at + width * 0.5f > MoonArt::kSegmentWidth - 2) break;
        out.push_back({at, width});
        x = at + width * 0.5f;
    }
    return out;
}

// The surface line's height at x: the relief, the craters' bowls into the rock and their rims
// thrown up out of it.
float SurfaceLine(int variant, const std::vector<Crater>& craters, float x) {
    float y = Relief(variant, x);
    for (const Crater& crater : craters) {
        const float u = (x - crater.at) / (crater.width * 0.5f);  // -1..1 across the bowl
        if (std::fabs(u) < 1) y += MoonArt::kCraterDepth * (1 - u * u);
        const float rim = std::fabs(u) - 1.08f;  // a rim just outside each edge
        if (std::fabs(rim) < 0.18f) y -= 0.2f * (1 - std::fabs(rim) / 0.18f);
    }
    return y;
}

// An ellipse's outline: craters seen on the rock behind the surface line, foreshortened.
std::vector<Vec2> Ellipse(Vec2 centre, Vec2 radii) {
    std::vector<Vec2> out;
    for (Vec2 p : Kit::Arc({0, 0}, 1, 0, 360, 24)) {
        out.push_back({centre.x + p.x * radii.x, centre.y + p.y * radii.y});
    }
    return out;
}

void PockedRock(Art& art, int variant) {
    Scatter scatter(0x51ed27u + static_cast<std::uint32_t>(variant) * 104729u);
    for (int i = 0; i < 26; ++i) {
        const Vec2 at{scatter.Between(0.8f, MoonArt::kSegmentWidth - 0.8f),
                      scatter.Between(1.2f, MoonArt::kRockDepth - 1)};
        const float r = scatter.Between(0.25f, 1.1f);
        // A pit: lit lip on its far side, shadowed floor.
        art.Polygon(Ellipse({at.x, at.y + r * 0.12f}, {r * 1.05f, r * 0.42f}),
                    Kit::Shade(kCraterRim, 0.8f).WithAlpha(0.6f));
        art.Polygon(Ellipse(at, {r, r * 0.36f}), kCraterFloor.WithAlpha(0.75f));
    }
    for (int i = 0; i < 60; ++i) {
        const Vec2 at{scatter.Between(0.2f, MoonArt::kSegmentWidth - 0.2f),
                      scatter.Between(0.4f, MoonArt::kRockDepth - 0.3f)};
        const Color fleck = scatter.Next() < 0.5f ? kSurfaceLit : kDeep;
        art.Circle(at, scatter.Between(0.05f, 0.14f), fleck.WithAlpha(0.5f));
    }
}

}  // namespace

ArtRef MoonArt::Surface(int variant) {
    auto art = std::make_shared<Art>("MoonSurface" + std::to_string(variant));
    art->SetPixelsPerUnit(kPixelsPerUnit);
    const std::vector<Crater> craters = Craters(variant);
    std::vector<Vec2> line;
    for (const float x : Samples(kStep)) line.push_back({x, SurfaceLine(variant, craters, x)});
    // The rock, lit at the surface and darker inwards, overlapping the deep fill a little.
    Kit::Band(*art, line, kRockDepth + 0.5f, kSurface, kDeep);
    // A lit crust along the surface line.
    std::vector<Vec2> crust;
    for (Vec2 p : line) crust.push_back({p.x, p.y + 0.35f});
    std::vector<ArtVertex> outline;
    for (Vec2 p : line) outline.push_back({p, kSurfaceLit});
    for (auto p = crust.rbegin(); p != crust.rend(); ++p) outline.push_back({*p, kSurface});
    art->Polygon(std::move(outline));
    // The craters' shadowed floors and the light on their rims.
    for (const Crater& crater : craters) {
        const float half = crater.width * 0.5f;
        art->Polygon(Ellipse({crater.at, kCraterDepth + 0.25f}, {half * 0.85f, 0.3f}),
                     kCraterFloor.WithAlpha(0.7f));
        art->Line({crater.at - half * 1.08f, -0.12f}, {crater.at - half * 0.95f, 0.05f}, 0.06f,
                  kCraterRim);
        art->Line({crater.at + half * 0.95f, 0.05f}, {crater.at + half * 1.08f, -0.12f}, 0.06f,
                  kCraterRim);
    }
    PockedRock(*art, variant);
    return art;
}

ArtRef MoonArt::Ridges(int variant) {
    auto art = std::make_shared<Art>("MoonRidges" + std::to_string(variant));
    art->SetPixelsPerUnit(kPixelsPerUnit / 2);  // far off and soft
    std::vector<Vec2> line;
    const float w = 2 * kPi / kSegmentWidth;
    const float a = (variant % 2 == 0) ? 1.0f : -1.0f;
    const float b = (variant < 2) ? -1.0f : 1.0f;
    for (const float x : Samples(2 * kStep)) {
        // Whole waves again, so that every segment's ridges meet its neighbours' at the same
        // height (half of kRidgeHeight) and rise to kRidgeHeight at most.
        const float h = 0.5f + 0.28f * a * std::sin(w * x) + 0.17f * b * std::sin(2 * w * x) +
                        0.05f * std::sin(static_cast<float>(5 + variant) * w * x);
        line.push_back({x, -kRidgeHeight * h});
    }
    // Drawn from the ridge line (lower in y: out of the moon) into the surface, which covers
    // its foot.
    Kit::Band(*art, line, 0.6f, kRidgeTop, kRidgeFoot);
    return art;
}

ArtRef MoonArt::DeepRock(float width, float depth) {
    auto art = std::make_shared<Art>("MoonDeepRock");
    art->Rect({-width * 0.5f, kRockDepth - 0.5f}, {width * 0.5f, depth}, Color::Hex(0x262628),
              kDeep);
    return art;
}

ParticleSettings MoonArt::Dust() {
    ParticleSettings dust = ParticlePresets::Dust(1.6f);
    dust.direction = 270;  // out of the surface, away from the moon
    dust.spread = 160;
    dust.emitHalfSize = {3.5f, 0.1f};
    dust.startColor = {0.72f, 0.71f, 0.68f, 0.5f};
    dust.endColor = {0.62f, 0.62f, 0.6f, 0};
    dust.gravity = {0, 1.2f};  // the moon's pull settles it back
    dust.emissionRate = 90;
    dust.maxParticles = 260;
    dust.looping = true;
    return dust;
}

}  // namespace oy
