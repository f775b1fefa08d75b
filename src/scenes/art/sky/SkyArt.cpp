#include "scenes/art/sky/SkyArt.hpp"

#include <iterator>
#include <memory>

namespace oy {
namespace {

// The sky reaches this far left and right of the origin: the showcase's camera looks at
// x = -6.6 and a 20:9 screen shows about 26 units to each side of it.
constexpr float kWest = -70, kEast = 70;

}  // namespace

ArtRef SkyArt::Sky() {
    auto art = std::make_shared<Art>("Sky");
    // Key colours by height; between them the colour eases along a smooth curve, laid down as
    // thin bands so no kink in the gradient shows as a line.
    struct Key {
        float y;
        Color color;
    };
    const Key keys[] = {{-8, Color::Hex(0xd9f0ff)}, {0, Color::Hex(0xd9f0ff)},
                        {5, Color::Hex(0x9fd3fa)},  {13, Color::Hex(0x4b93e3)},
                        {22, Color::Hex(0x1d4fae)}, {40, Color::Hex(0x0f2a6e)}};
    auto colorAt = [&](float y) {
        for (std::size_t i = 1; i < std::size(keys); ++i) {
            if (y <= keys[i].y) {
                const float t = (y - keys[i - 1].y) / (keys[i].y - keys[i - 1].y);
                return keys[i - 1].color.Lerp(keys[i].color, t * t * (3 - 2 * t));
            }
        }
        return keys[std::size(keys) - 1].color;
    };
    // Each band reaches well into the next one up (a few texels), so the anti-aliased lower
    // edge of every band lies over solid colour of nearly the same shade.
    const float step = 0.5f, overlap = 0.4f;
    for (float y = -8; y < 40 - 1e-3f; y += step) {
        const float top = y + step + overlap;
        art->Rect({kWest, y}, {kEast, top}, colorAt(top), colorAt(y));
    }
    return art;
}

ArtRef SkyArt::Sun() {
    auto art = std::make_shared<Art>("Sun");
    art->Glow({0, 0}, 6.0f, Color::Hex(0xfff4d6, 0.55f));
    art->Glow({0, 0}, 2.6f, Color::Hex(0xfffbe8, 0.7f));
    art->Circle({0, 0}, 1.05f, Color::Hex(0xfffdf2), Color::Hex(0xffe7a3));
    return art;
}

ArtRef SkyArt::Cloud() {
    auto art = std::make_shared<Art>("Cloud");
    const Color shadow = Color::Hex(0xc7d9ee);
    const Color white = Color::White();
    const Color rim = Color::Hex(0xeef4fb);
    struct Puff {
        Vec2 at;
        float r;
    };
    const Puff puffs[] = {{{-1.55f, -0.1f}, 0.75f},
                          {{-0.6f, 0.35f}, 1.1f},
                          {{0.65f, 0.3f}, 0.95f},
                          {{1.6f, -0.12f}, 0.68f},
                          {{0.1f, -0.05f}, 0.9f}};
    // A bluish copy a little lower gives the cloud a shaded underside.
    for (const Puff& p : puffs) art->Circle({p.at.x + 0.05f, p.at.y - 0.16f}, p.r, shadow);
    art->Rect({-1.6f, -0.95f}, {1.65f, -0.2f}, shadow);
    for (const Puff& p : puffs) art->Circle(p.at, p.r, white, rim);
    art->Rect({-1.55f, -0.8f}, {1.6f, -0.1f}, rim, rim);
    return art;
}

ArtRef SkyArt::CameraSky(float horizonY) {
    auto art = std::make_shared<Art>("GameSky");
    constexpr Color kHigh = Color::Hex(0x1b4aa6), kHorizon = Color::Hex(0xa8d6f2);
    // The pale part runs a unit into the gradient, so no seam shows where the two meet.
    art->Rect({-95, -42}, {95, horizonY + 1}, kHorizon, kHorizon);
    art->Rect({-95, horizonY}, {95, 42}, kHigh, kHorizon);
    return art;
}

}  // namespace oy
