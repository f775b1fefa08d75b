#include "scenes/art/menu/MenuArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/kit/Scatter.hpp"

namespace oy {
namespace {

// A polyline of round-ended strokes.
void Stroke(Art& art, const std::vector<Vec2>& points, float width, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i)
        art.Line(points[i - 1], points[i], width, color);
}

// A rectangle turned by `degrees` about `centre`.
void TurnedRect(Art& art, Vec2 centre, Vec2 half, float degrees, Color top, Color bottom) {
    const auto at = [&](float x, float y) { return centre + Rotate({x, y}, degrees); };
    art.Polygon({{at(-half.x, -half.y), bottom},
                 {at(half.x, -half.y), bottom},
                 {at(half.x, half.y), top},
                 {at(-half.x, half.y), top}});
}

constexpr Color kHull = Color::Hex(0xe3e9f2);
constexpr Color kHullShade = Color::Hex(0x9aa6b8);
constexpr Color kSteel = Color::Hex(0x6c7889);
constexpr Color kPanelBlue = Color::Hex(0x2a5fc4);
constexpr Color kPanelDeep = Color::Hex(0x17357a);
constexpr Color kPanelGrid = Color::Hex(0x8fbaf5, 0.55f);
constexpr Color kWindow = Color::Hex(0xffd98a);

}  // namespace

ArtRef MenuArt::StarField(Vec2 size) {
    auto art = std::make_shared<Art>("MenuStarField");
    const Vec2 lo = size * -0.5f, hi = size * 0.5f;
    // Deep space: nearly black at the top, a little bluer towards the Earth below.
    art->Rect(lo, hi, Color::Hex(0x03050d), Color::Hex(0x0a1633));
    // Faint nebulae for depth.
    art->Glow({lo.x + size.x * 0.72f, hi.y - size.y * 0.28f}, 9.0f, Color::Hex(0x5a3d8f, 0.28f));
    art->Glow({lo.x + size.x * 0.80f, hi.y - size.y * 0.40f}, 6.0f, Color::Hex(0x2c6fa8, 0.22f));
    art->Glow({lo.x + size.x * 0.22f, hi.y - size.y * 0.20f}, 7.5f, Color::Hex(0x1f5a8a, 0.18f));
    art->Glow({lo.x + size.x * 0.45f, lo.y + size.y * 0.25f}, 8.0f, Color::Hex(0x3a2d6e, 0.16f));

    Scatter scatter(20240611u);
    const Color tints[] = {Color::Hex(0xffffff), Color::Hex(0xcfe0ff), Color::Hex(0xfff1d6),
                           Color::Hex(0xbcd4ff)};
    // Many dim small stars, fewer bright ones, a handful with a soft halo.
    for (int i = 0; i < 420; ++i) {
        const Vec2 at{scatter.Between(lo.x, hi.x), scatter.Between(lo.y, hi.y)};
        const float kind = scatter.Next();
        const Color tint = tints[static_cast<int>(scatter.Next() * 3.99f)];
        if (kind < 0.80f) {
            art->Circle(at, scatter.Between(0.018f, 0.034f),
                        tint.WithAlpha(scatter.Between(0.35f, 0.75f)));
        } else if (kind < 0.97f) {
            art->Circle(at, scatter.Between(0.035f, 0.055f), tint.WithAlpha(0.9f));
        } else {
            art->Glow(at, 0.32f, tint.WithAlpha(0.35f));
            art->Circle(at, 0.06f, Color::White());
        }
    }
    // Keeps crisp one-pixel stars on a large screen; the tile stays within 2048 pixels.
    art->SetPixelsPerUnit(40);
    return art;
}

ArtRef MenuArt::EarthRim(float radius, float visibleFromY) {
    auto art = std::make_shared<Art>("MenuEarthRim");
    const float reach = std::clamp(visibleFromY / radius, -1.0f, 1.0f);
    const float a0 = std::asin(reach) * kRadToDeg;  // where the cap meets its floor
    const int steps = 72;
    const Color rim = Color::Hex(0x5fb6f0);
    const Color ocean = Color::Hex(0x1a5fae);
    const Color deep = Color::Hex(0x0a2a5c);
    // Atmosphere: a glowing band just outside the surface, fading outwards.
    {
        const std::vector<Vec2> inner = PartsKit::Arc({0, 0}, radius - 0.02f, a0, 180 - a0, steps);
        const std::vector<Vec2> outer = PartsKit::Arc({0, 0}, radius + 0.9f, a0, 180 - a0, steps);
        std::vector<ArtVertex> band;
        for (Vec2 p : inner) band.push_back({p, Color::Hex(0x8fd4ff, 0.55f)});
        for (auto it = outer.rbegin(); it != outer.rend(); ++it) {
            band.push_back({*it, Color::Hex(0x4aa6ff, 0.0f)});
        }
        art->Polygon(std::move(band));
    }
    // The planet's cap: bright at the rim, darker towards the floor of the cap.
    {
        std::vector<ArtVertex> cap;
        for (Vec2 p : PartsKit::Arc({0, 0}, radius, a0, 180 - a0, steps)) {
            const float t = std::clamp((p.y - visibleFromY) / (radius - visibleFromY), 0.0f, 1.0f);
            cap.push_back({p, deep.Lerp(ocean, t)});
        }
        art->Polygon(std::move(cap));
        // A lighter band along the rim, where the sunlit atmosphere lies over the ocean.
        std::vector<ArtVertex> shine;
        const std::vector<Vec2> edge = PartsKit::Arc({0, 0}, radius, a0, 180 - a0, steps);
        const std::vector<Vec2> under = PartsKit::Arc({0, 0}, radius - 0.8f, a0, 180 - a0, steps);
        for (Vec2 p : edge) shine.push_back({p, rim.WithAlpha(0.85f)});
        for (auto it = under.rbegin(); it != under.rend(); ++it) {
            shine.push_back({*it, rim.WithAlpha(0.0f)});
        }
        art->Polygon(std::move(shine));
    }
    // Cloud streaks following the curve, thickest in their middle and fading at both ends.
    Scatter scatter(7u);
    for (int i = 0; i < 9; ++i) {
        const float r = radius - scatter.Between(0.35f, 2.6f);
        const float mid = scatter.Between(a0 + 4, 176 - a0);
        const float half = scatter.Between(2.0f, 5.0f);
        const float width = scatter.Between(0.12f, 0.32f);
        constexpr int kSteps = 12;
        const std::vector<Vec2> upper =
            PartsKit::Arc({0, 0}, r + width * 0.5f, mid - half, mid + half, kSteps);
        const std::vector<Vec2> lower =
            PartsKit::Arc({0, 0}, r - width * 0.5f, mid - half, mid + half, kSteps);
        std::vector<ArtVertex> streak;
        for (int k = 0; k <= kSteps; ++k) {
            const float fade = std::sin(kPi * static_cast<float>(k) / kSteps);
            streak.push_back(
                {upper[static_cast<std::size_t>(k)], Color::White().WithAlpha(0.3f * fade)});
        }
        for (int k = kSteps; k >= 0; --k) {
            const float fade = std::sin(kPi * static_cast<float>(k) / kSteps);
            streak.push_back(
                {lower[static_cast<std::size_t>(k)], Color::White().WithAlpha(0.3f * fade)});
        }
        art->Polygon(std::move(streak));
    }
    // The thin bright line of the horizon.
    Stroke(*art, PartsKit::Arc({0, 0}, radius, a0, 180 - a0, steps), 0.05f,
           Color::Hex(0xd8f1ff, 0.9f));
    art->SetPixelsPerUnit(48);
    return art;
}

ArtRef MenuArt::StationRing() {
    auto art = std::make_shared<Art>("MenuStationRing");
    constexpr float kRadius = 2.6f;
    // Spokes first, under the ring.
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        art->Line(Rotate({0.6f, 0}, a), Rotate({kRadius, 0}, a), 0.14f, kSteel);
    }
    // The ring: a dark underlay and a lighter top stroke give it thickness.
    const std::vector<Vec2> ring = PartsKit::Arc({0, 0}, kRadius, 0, 360, 72);
    Stroke(*art, ring, 0.42f, kHullShade);
    Stroke(*art, PartsKit::Arc({0, 0}, kRadius + 0.05f, 0, 360, 72), 0.22f, kHull);
    // Four habitat modules on the ring, each with a row of lit windows.
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Vec2 at = Rotate({kRadius, 0}, a);
        TurnedRect(*art, at, {0.3f, 0.62f}, a, kHull, kHullShade);
        for (float w : {-0.36f, -0.12f, 0.12f, 0.36f}) {
            art->Circle(at + Rotate({0.0f, w}, a), 0.055f, kWindow);
        }
    }
    return art;
}

ArtRef MenuArt::StationHub(float portLength) {
    auto art = std::make_shared<Art>("MenuStationHub");
    // The boom and the four solar wings, cells drawn as a grid.
    art->Rect({-4.7f, -0.09f}, {4.7f, 0.09f}, kSteel);
    for (float side : {-1.0f, 1.0f}) {
        for (float up : {-1.0f, 1.0f}) {
            const float x0 = side < 0 ? -4.6f : 2.9f, x1 = x0 + 1.7f;
            const float y0 = up < 0 ? -1.35f : 0.17f, y1 = y0 + 1.18f;
            art->Rect({x0, y0}, {x1, y1}, kPanelBlue, kPanelDeep);
            for (int c = 1; c < 4; ++c) {
                const float x = x0 + (x1 - x0) * static_cast<float>(c) / 4;
                art->Line({x, y0}, {x, y1}, 0.02f, kPanelGrid);
            }
            art->Line({x0, (y0 + y1) * 0.5f}, {x1, (y0 + y1) * 0.5f}, 0.02f, kPanelGrid);
        }
    }
    // Navigation lights on the wing tips: red to the left, green to the right.
    art->Glow({-4.75f, 0}, 0.28f, Color::Hex(0xff5040, 0.8f));
    art->Circle({-4.75f, 0}, 0.07f, Color::Hex(0xff7060));
    art->Glow({4.75f, 0}, 0.28f, Color::Hex(0x40ff80, 0.8f));
    art->Circle({4.75f, 0}, 0.07f, Color::Hex(0x70ff9a));
    // The docking port: a tube down from the core ending in a collar.
    art->Rect({-0.24f, -portLength + 0.1f}, {0.24f, -0.4f}, kHull, kHullShade);
    for (float y = -1.0f; y > -portLength + 0.3f; y -= 0.55f) {
        art->Rect({-0.27f, y - 0.05f}, {0.27f, y + 0.05f}, kSteel);
    }
    art->Rect({-0.42f, -portLength}, {0.42f, -portLength + 0.16f}, Color::Hex(0xb9c4d4), kSteel);
    art->Glow({0, -portLength}, 0.3f, Color::Hex(0xffc46b, 0.5f));
    // The core with its modules.
    art->Rect({-0.5f, -0.75f}, {0.5f, 0.75f}, kHull, kHullShade);
    art->Circle({0, 0}, 0.72f, Color::White(), kHullShade);
    art->Circle({0, 0}, 0.28f, Color::Hex(0x2a3445), Color::Hex(0x11161f));
    art->Circle({-0.26f, 0.46f}, 0.06f, kWindow);
    art->Circle({0.26f, 0.46f}, 0.06f, kWindow);
    return art;
}

ArtRef MenuArt::SupplyCraft() {
    auto art = std::make_shared<Art>("MenuSupplyCraft");
    const Color gold = Color::Hex(0xe0b04e);
    const Color goldShade = Color::Hex(0x9c7326);
    // Small solar wings on the service module.
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side < 0 ? -0.98f : 0.46f;
        art->Rect({x0, -0.56f}, {x0 + 0.52f, -0.26f}, kPanelBlue, kPanelDeep);
        art->Line({x0 + 0.26f, -0.56f}, {x0 + 0.26f, -0.26f}, 0.015f, kPanelGrid);
    }
    // Main nozzles under the service module.
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * kCraftNozzleX;
        art->Polygon({{{x - 0.08f, -0.8f}, Color::Hex(0x8a929e)},
                      {{x + 0.08f, -0.8f}, Color::Hex(0x3a4049)},
                      {{x + 0.14f, kCraftNozzleY}, Color::Hex(0x3a4049)},
                      {{x - 0.14f, kCraftNozzleY}, Color::Hex(0x8a929e)}});
    }
    // The service module in gold foil, the cargo module white, tapering to the probe.
    art->Rect({-0.45f, -0.82f}, {0.45f, 0.02f}, gold, goldShade);
    art->Polygon({{{-0.48f, 0}, kHullShade},
                  {{0.48f, 0}, kHullShade},
                  {{0.32f, 0.72f}, kHull},
                  {{-0.32f, 0.72f}, kHull}});
    art->Rect({-0.47f, 0.18f}, {0.47f, 0.26f}, Color::Hex(0xff8c1a));
    // Braking thruster pods on the cargo module's shoulders.
    for (float side : {-1.0f, 1.0f}) {
        art->Rect({side * kCraftRetroX - 0.07f, kCraftRetroY - 0.1f},
                  {side * kCraftRetroX + 0.07f, kCraftRetroY + 0.04f}, kSteel);
    }
    // The docking probe.
    art->Line({0, 0.72f}, {0, 0.94f}, 0.07f, Color::Hex(0xb9c4d4));
    art->Circle({0, 0.96f}, 0.05f, Color::White());
    art->Circle({0, 0.5f}, 0.08f, Color::Hex(0x2a3445));
    return art;
}

}  // namespace oy
