#include "scenes/art/launchsite/CoastArt.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <vector>

namespace oy {
namespace {

// The scenery reaches this far left and right of the origin: the camera looks at x = -6.6
// and a 20:9 screen shows about 26 units to each side of it.
constexpr float kWest = -70, kEast = 70;

constexpr float kTwoPi = 2 * kPi;

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// A polygon whose top edge follows `top` (left to right) above a flat bottom at `bottomY`,
// top corners in one colour and bottom corners in another.
void Band(Art& art, const std::vector<Vec2>& top, float bottomY, Color topColor,
          Color bottomColor) {
    std::vector<ArtVertex> outline;
    outline.reserve(top.size() + 2);
    outline.push_back({{top.back().x, bottomY}, bottomColor});
    outline.push_back({{top.front().x, bottomY}, bottomColor});
    for (Vec2 point : top) outline.push_back({point, topColor});
    art.Polygon(std::move(outline));
}

}  // namespace

ArtRef ShowcaseArt::Sky() {
    auto art = std::make_shared<Art>("ShowcaseSky");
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

ArtRef ShowcaseArt::Sun() {
    auto art = std::make_shared<Art>("ShowcaseSun");
    art->Glow({0, 0}, 6.0f, Color::Hex(0xfff4d6, 0.55f));
    art->Glow({0, 0}, 2.6f, Color::Hex(0xfffbe8, 0.7f));
    art->Circle({0, 0}, 1.05f, Color::Hex(0xfffdf2), Color::Hex(0xffe7a3));
    return art;
}

ArtRef ShowcaseArt::Cloud() {
    auto art = std::make_shared<Art>("ShowcaseCloud");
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

ArtRef ShowcaseArt::FarHills() {
    auto art = std::make_shared<Art>("ShowcaseFarHills");
    const Color back = Color::Hex(0xa9c9e6);
    const Color front = Color::Hex(0x86aed3);
    const Color base = Color::Hex(0xb9d6ee);
    // Two ridges, the nearer one darker; smooth humps from a sum of sines.
    auto ridge = [&](float from, float to, float height, float phase, Color color) {
        std::vector<Vec2> top;
        for (float x = from; x <= to + 0.01f; x += 0.5f) {
            const float t = (x - from) / (to - from);
            const float envelope = std::sin(t * kPi);  // falls to the horizon at both ends
            const float y = height * envelope *
                            (0.65f + 0.25f * std::sin(x * 0.45f + phase) +
                             0.1f * std::sin(x * 1.3f + phase * 2));
            top.push_back({x, y});
        }
        Band(*art, top, -0.6f, color, base);
    };
    ridge(-62, -22, 3.2f, 0.0f, back);
    ridge(-48, -18, 2.0f, 1.7f, front);
    ridge(14, 48, 1.8f, 0.9f, back);
    ridge(22, 60, 1.1f, 2.4f, front);
    art->SetPixelsPerUnit(24);
    return art;
}

Color ShowcaseArt::SeaColor(float y) {
    const float t = std::clamp((kHorizonY - y) / (kHorizonY - kSeaBottomY), 0.0f, 1.0f);
    return Color::Hex(0x3f9ddd).Lerp(Color::Hex(0x0b3569), t);
}

ArtRef ShowcaseArt::Sea() {
    auto art = std::make_shared<Art>("ShowcaseSea");
    art->Rect({kWest, kSeaBottomY}, {kEast, kHorizonY}, SeaColor(kHorizonY), SeaColor(kSeaBottomY));
    // A bright line where the sea meets the sky.
    art->Rect({kWest, kHorizonY - 0.15f}, {kEast, kHorizonY + 0.02f}, Color::Hex(0xd6efff, 0.9f),
              Color::Hex(0x7cc3ef, 0.0f));
    return art;
}

ArtRef ShowcaseArt::NearSea() {
    auto art = std::make_shared<Art>("ShowcaseNearSea");
    art->Rect({kWest, kSeaBottomY}, {kEast, kNearSeaY}, SeaColor(kNearSeaY), SeaColor(kSeaBottomY));
    return art;
}

ArtRef ShowcaseArt::WaveStrip(float width, float period, float height, Color crest, Color body,
                              Color foam) {
    auto art = std::make_shared<Art>("ShowcaseWaves");
    const float half = width * 0.5f;
    const float amplitude = height * 0.16f;
    const float level = height * 0.1f;
    const float step = period / 16;
    const int steps = static_cast<int>(std::lround(width / step));
    // The wave's surface: a sine with sharpened crests; the strip fades into the sea below.
    auto surface = [&](float x) {
        const float s = std::sin((x + half) / period * kTwoPi);
        return level + amplitude * (s > 0 ? s * s * 0.6f + s * 0.4f : s * 0.8f);
    };
    std::vector<Vec2> top;
    top.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float x = -half + static_cast<float>(i) * step;
        top.push_back({x, surface(x)});
    }
    // Opaque from the surface down to just below the middle (hiding the edge of a sea behind
    // it), then fading into the sea.
    const float solid = -height * 0.15f;
    Band(*art, top, solid, crest, body);
    art->Rect({-half, -height * 0.5f}, {half, solid + 0.01f}, body, body.WithAlpha(0));
    // Foam on each crest: short strokes hugging the top of the wave. They stay inside the strip
    // so the tile repeats seamlessly.
    const int waves = static_cast<int>(std::lround(width / period));
    for (int k = 0; k < waves; ++k) {
        const float peak = -half + (static_cast<float>(k) + 0.25f) * period;
        const float reach = period * 0.16f;
        Vec2 previous{peak - reach, surface(peak - reach) - height * 0.02f};
        for (int j = 1; j <= 4; ++j) {
            const float x = peak - reach + reach * 2 * static_cast<float>(j) / 4;
            const Vec2 next{x, surface(x) - height * 0.02f};
            art->Line(previous, next, height * 0.07f, foam);
            previous = next;
        }
    }
    // Keeps the box exactly one strip: width by height, whatever the strokes reach.
    art->Rect({-half, height * 0.5f - 0.001f}, {half, height * 0.5f}, Color::Clear());
    art->SetPixelsPerUnit(24);  // crisp crests; a 120-unit strip stays within 4096 pixels
    return art;
}

ArtRef ShowcaseArt::Land(float eastExtension) {
    const float e = eastExtension;
    auto art = std::make_shared<Art>("ShowcaseLand");
    const Color soilTop = Color::Hex(0x6b6a45);
    const Color soilBottom = Color::Hex(0x3c2f24);
    const Color sand = Color::Hex(0xe3cf9c);
    const Color grass = Color::Hex(0x62ad4a);
    const Color grassDark = Color::Hex(0x3f8536);
    const Color tarmacTop = Color::Hex(0xa4abb4);
    const Color tarmac = Color::Hex(0x7b828c);
    const float apron = kApronY;

    // Beaches at both ends, under the land's slopes.
    art->Polygon({{-19.0f, -6},
                  {-16.4f, apron - 1.4f},
                  {-14.6f, apron - 0.6f},
                  {-13.6f, apron - 0.55f},
                  {-13.6f, -6}},
                 sand);
    art->Polygon({{15.2f + e, -6},
                  {15.2f + e, apron - 0.55f},
                  {16.4f + e, apron - 0.65f},
                  {18.3f + e, apron - 1.45f},
                  {21.0f + e, -6}},
                 sand);
    // The land's body: soil fading darker downwards under a grass cap.
    const std::vector<Vec2> top = {{-16.5f, apron - 1.25f},   {-15.0f, apron - 0.5f},
                                   {-13.8f, apron - 0.25f},   {15.8f + e, apron - 0.25f},
                                   {17.2f + e, apron - 0.6f}, {18.6f + e, apron - 1.35f}};
    Band(*art, top, -6, soilTop, soilBottom);
    std::vector<ArtVertex> cap;
    for (Vec2 p : top) cap.push_back({{p.x, p.y + 0.05f}, grass});
    for (auto it = top.rbegin(); it != top.rend(); ++it) {
        cap.push_back({{it->x, it->y - 0.3f}, grassDark});
    }
    art->Polygon(std::move(cap));
    // Boulders of the sea wall along the water line, sizes and shades varying stone by stone.
    for (float x = -15.2f; x < 17.6f + e; x += 0.55f) {
        const float r = 0.32f + 0.1f * std::sin(x * 2.7f);
        const float tone = 0.85f + 0.15f * std::sin(x * 1.9f + 1);
        const float y = kNearSeaY + 0.1f + 0.08f * std::sin(x * 3.3f);
        art->Circle({x, y}, r, Shade(Color::Hex(0x9a958c), tone),
                    Shade(Color::Hex(0x5e5a54), tone));
    }
    // The tarmac apron of the launch site.
    art->Rect({-12.4f, apron - 0.27f}, {13.6f + e, apron}, tarmacTop, tarmac);
    art->Rect({-12.4f, apron - 0.35f}, {13.6f + e, apron - 0.25f}, Shade(tarmac, 0.7f));
    // Painted guide lines on the apron.
    for (float x = -11.6f; x < 13.0f + e; x += 2.2f) {
        art->Rect({x, apron - 0.08f}, {x + 1.1f, apron - 0.04f}, Color::Hex(0xf1d36a, 0.8f));
    }
    art->SetPixelsPerUnit(48);  // sharp edges on a 2400 x 1080 screen (47 pixels a unit)
    return art;
}

ArtRef ShowcaseArt::Facilities() {
    auto art = std::make_shared<Art>("ShowcaseFacilities");
    const Color white = Color::Hex(0xf3f6fa);
    const Color rim = Color::Hex(0xb7c2d0);
    const Color steel = Color::Hex(0x59616d);
    const Color concrete = Color::Hex(0xc9ced6);
    const Color window = Color::Hex(0x8fe3ff);
    const Color orange = Color::Hex(0xf28a1e);
    const float ground = 0;  // the apron's top, where the pivot stands

    // Pipes along the ground from the tanks to the pad.
    art->Rect({-7.6f, ground + 0.02f}, {-1.2f, ground + 0.16f}, Color::Hex(0x9aa3ae),
              Color::Hex(0x6d7580));
    art->Rect({-7.6f, ground + 0.2f}, {-1.6f, ground + 0.3f}, Color::Hex(0xe0e5eb),
              Color::Hex(0xa9b2bd));

    // Two spherical tanks on legs.
    for (float x : {-6.8f, -4.9f}) {
        const float cy = ground + 1.3f;
        for (float leg : {-0.55f, 0.0f, 0.55f}) {
            art->Line({x + leg * 0.7f, cy}, {x + leg, ground + 0.05f}, 0.12f, steel);
        }
        art->Circle({x, cy}, 0.88f, white, rim);
        art->Circle({x - 0.28f, cy + 0.3f}, 0.22f, Color::White().WithAlpha(0.8f),
                    Color::White().WithAlpha(0));
        art->Rect({x - 0.86f, cy - 0.08f}, {x + 0.86f, cy + 0.08f}, Color::Hex(0x2f6fdc));
    }

    // The control building: a low concrete block with lit windows, a door, a radar on the roof.
    const float left = -11.9f, right = -8.4f, roof = ground + 1.75f;
    art->Rect({left - 0.1f, roof}, {right + 0.1f, roof + 0.16f}, Color::Hex(0x8e96a1));
    art->Rect({left, ground}, {right, roof}, concrete, Shade(concrete, 0.8f));
    for (float x = left + 0.3f; x < right - 0.5f; x += 0.75f) {
        art->Rect({x, ground + 0.95f}, {x + 0.5f, ground + 1.4f}, window, Shade(window, 0.7f));
    }
    art->Rect({right - 0.8f, ground}, {right - 0.3f, ground + 0.8f}, Color::Hex(0x3a4250));
    art->Rect({left, ground + 0.5f}, {right, ground + 0.62f}, orange);
    // Radar: a dish on a mast.
    const Vec2 dish{left + 0.9f, roof + 1.0f};
    art->Line({dish.x, roof + 0.1f}, {dish.x, dish.y - 0.2f}, 0.12f, steel);
    art->Polygon({{dish.x - 0.7f, dish.y + 0.35f},
                  {dish.x - 0.35f, dish.y - 0.1f},
                  {dish.x + 0.35f, dish.y - 0.25f},
                  {dish.x + 0.75f, dish.y - 0.05f},
                  {dish.x + 0.2f, dish.y + 0.05f}},
                 Color::Hex(0xe8edf3));
    art->Line({dish.x, dish.y - 0.1f}, {dish.x - 0.15f, dish.y + 0.45f}, 0.05f, steel);
    art->Circle({dish.x - 0.15f, dish.y + 0.47f}, 0.07f, Color::Hex(0xff4a3a));
    // An antenna with a beacon at the other end of the roof.
    art->Line({right - 0.5f, roof + 0.1f}, {right - 0.5f, roof + 1.3f}, 0.06f, steel);
    art->Glow({right - 0.5f, roof + 1.35f}, 0.35f, Color::Hex(0xff5a3c, 0.8f));

    // Lamp posts along the apron.
    for (float x : {-3.2f, 4.8f, 9.5f}) {
        art->Line({x, ground}, {x, ground + 2.6f}, 0.09f, steel);
        art->Line({x, ground + 2.6f}, {x + 0.35f, ground + 2.75f}, 0.09f, steel);
        art->Glow({x + 0.4f, ground + 2.7f}, 0.45f, Color::Hex(0xfff1b0, 0.7f));
        art->Circle({x + 0.4f, ground + 2.72f}, 0.09f, Color::Hex(0xfffbe6));
    }

    // A small hangar on the right of the pad.
    const float hx0 = 6.6f, hx1 = 11.2f, hTop = ground + 2.4f;
    std::vector<Vec2> arch;
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12;
        arch.push_back({hx0 + (hx1 - hx0) * t, hTop + 0.6f * std::sin(t * kPi)});
    }
    Band(*art, arch, ground, Color::Hex(0xdfe4ea), Color::Hex(0xaab3be));
    art->Rect({hx0 + 0.9f, ground}, {hx1 - 0.9f, ground + 1.8f}, Color::Hex(0x4a5361),
              Color::Hex(0x2c323c));
    for (float x = hx0 + 1.05f; x < hx1 - 1.0f; x += 0.45f) {
        art->Rect({x, ground + 0.05f}, {x + 0.05f, ground + 1.75f}, Color::Hex(0x5d6775));
    }
    art->Rect({hx0, hTop - 0.3f}, {hx1, hTop - 0.12f}, orange);
    art->SetPixelsPerUnit(48);
    return art;
}

ArtRef ShowcaseArt::ArrowIcon(float degrees) {
    auto art = std::make_shared<Art>("ShowcaseArrow");
    const auto turn = [degrees](Vec2 p) { return Rotate(p, degrees); };
    const Color light = Color::White();
    const Color shade = Color::Hex(0xd5e6ff);
    // A broad chevron head on a short stem, shaded top to bottom.
    art->Polygon({{turn({-26, -2}), shade},
                  {turn({0, 28}), light},
                  {turn({26, -2}), shade},
                  {turn({10, -2}), shade},
                  {turn({10, -26}), shade},
                  {turn({-10, -26}), shade},
                  {turn({-10, -2}), shade}});
    // A square box of the same size whatever the turn, so the icons line up in their buttons.
    art->Rect({-30, -30}, {-29.9f, -29.9f}, Color::Clear());
    art->Rect({29.9f, 29.9f}, {30, 30}, Color::Clear());
    art->SetPixelsPerUnit(2);
    return art;
}

}  // namespace oy
