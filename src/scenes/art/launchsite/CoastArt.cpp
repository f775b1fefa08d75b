#include "scenes/art/launchsite/CoastArt.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/sea/SeaArt.hpp"

namespace oy {

ArtRef CoastArt::FarHills() {
    auto art = std::make_shared<Art>("FarHills");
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
        PartsKit::Band(*art, top, -0.6f, color, base);
    };
    ridge(-62, -22, 3.2f, 0.0f, back);
    ridge(-48, -18, 2.0f, 1.7f, front);
    ridge(14, 48, 1.8f, 0.9f, back);
    ridge(22, 60, 1.1f, 2.4f, front);
    art->SetPixelsPerUnit(24);
    return art;
}

ArtRef CoastArt::Land(float eastExtension) {
    const float e = eastExtension;
    auto art = std::make_shared<Art>("Coast");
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
    PartsKit::Band(*art, top, -6, soilTop, soilBottom);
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
        const float y = SeaArt::kNearSeaY + 0.1f + 0.08f * std::sin(x * 3.3f);
        art->Circle({x, y}, r, PartsKit::Shade(Color::Hex(0x9a958c), tone),
                    PartsKit::Shade(Color::Hex(0x5e5a54), tone));
    }
    // The tarmac apron of the launch site.
    art->Rect({-12.4f, apron - 0.27f}, {13.6f + e, apron}, tarmacTop, tarmac);
    art->Rect({-12.4f, apron - 0.35f}, {13.6f + e, apron - 0.25f}, PartsKit::Shade(tarmac, 0.7f));
    // Painted guide lines on the apron.
    for (float x = -11.6f; x < 13.0f + e; x += 2.2f) {
        art->Rect({x, apron - 0.08f}, {x + 1.1f, apron - 0.04f}, Color::Hex(0xf1d36a, 0.8f));
    }
    art->SetPixelsPerUnit(48);  // sharp edges on a 2400 x 1080 screen (47 pixels a unit)
    return art;
}

ArtRef CoastArt::Facilities() {
    auto art = std::make_shared<Art>("Facilities");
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
    art->Rect({left, ground}, {right, roof}, concrete, PartsKit::Shade(concrete, 0.8f));
    for (float x = left + 0.3f; x < right - 0.5f; x += 0.75f) {
        art->Rect({x, ground + 0.95f}, {x + 0.5f, ground + 1.4f}, window,
                  PartsKit::Shade(window, 0.7f));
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
    PartsKit::Band(*art, arch, ground, Color::Hex(0xdfe4ea), Color::Hex(0xaab3be));
    art->Rect({hx0 + 0.9f, ground}, {hx1 - 0.9f, ground + 1.8f}, Color::Hex(0x4a5361),
              Color::Hex(0x2c323c));
    for (float x = hx0 + 1.05f; x < hx1 - 1.0f; x += 0.45f) {
        art->Rect({x, ground + 0.05f}, {x + 0.05f, ground + 1.75f}, Color::Hex(0x5d6775));
    }
    art->Rect({hx0, hTop - 0.3f}, {hx1, hTop - 0.12f}, orange);
    art->SetPixelsPerUnit(48);
    return art;
}

}  // namespace oy
