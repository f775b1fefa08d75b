#include "scenes/art/drone/CarriedJunkArt.hpp"

#include <memory>
#include <string>

namespace oy {
namespace {

using Kind = CarriedJunkArt::Kind;

constexpr Color kWhite = Color::Hex(0xf0f2f5);
constexpr Color kSilver = Color::Hex(0xaeb7c4);
constexpr Color kGold = Color::Hex(0xd9a93a);
constexpr Color kGoldDark = Color::Hex(0x9c7420);
constexpr Color kDark = Color::Hex(0x23272f);
constexpr Color kCell = Color::Hex(0x1f3f8a);
constexpr Color kCellLight = Color::Hex(0x3a66c4);
constexpr Color kFrame = Color::Hex(0xc3cad4);
// The telescope's booms reach out to its wings' hinges, 2.08 from the tube's axis.
constexpr float kTelescopeBoom = 2.1f;

// Each kind's measures: the body's half size, the panel's length and width, the accent colour
// of its look, the number of cell columns along a panel.
struct Measures {
    Vec2 halfBody;
    float panelLength;
    float panelWidth;
    Color accent;
    int columns;
};
Measures Of(Kind kind) {
    switch (kind) {
        case Kind::Satellite1:
            return {{1.5f, 1.3f}, 3.6f, 1.4f, Color::Hex(0xd8432f), 6};
        case Kind::Satellite2:
            return {{3.0f, 1.8f}, 4.6f, 2.0f, Color::Hex(0x3fae4a), 7};
        case Kind::Satellite3:
            return {{1.56f, 1.5f}, 3.0f, 1.2f, Color::Hex(0x2f6fd8), 5};
        case Kind::Telescope:
            break;
    }
    return {{1.1f, 4.2f}, 3.4f, 1.3f, kGold, 5};
}

// Gold foil over a box: the sheet with its shading and a few crinkles.
void Foil(Art& art, Vec2 min, Vec2 max) {
    art.Rect(min, max, kGold, kGoldDark);
    const Vec2 size = max - min;
    for (int i = 1; i < 4; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        const float x = min.x + size.x * t;
        art.Line({x, min.y + size.y * 0.1f}, {x - size.x * 0.08f, max.y - size.y * 0.15f},
                 size.x * 0.015f, kGoldDark.Lerp(kGold, 0.4f));
    }
    art.Line({min.x, max.y}, {max.x, max.y}, size.y * 0.04f, kGold.Lerp(kWhite, 0.5f));
}

// A dish on a short mast at `foot`, facing up, `radius` wide.
void Dish(Art& art, Vec2 foot, float radius) {
    art.Line(foot, foot + Vec2{0, radius * 0.6f}, radius * 0.12f, kSilver);
    const Vec2 c = foot + Vec2{0, radius * 0.6f};
    art.Polygon({c + Vec2{-radius, radius * 0.45f}, c + Vec2{-radius * 0.5f, 0},
                 c + Vec2{radius * 0.5f, 0}, c + Vec2{radius, radius * 0.45f}},
                kWhite);
    art.Line(c + Vec2{-radius, radius * 0.45f}, c + Vec2{radius, radius * 0.45f}, radius * 0.08f,
             kSilver);
    art.Line(c, c + Vec2{0, radius * 0.9f}, radius * 0.05f, kSilver);
    art.Circle(c + Vec2{0, radius * 0.9f}, radius * 0.08f, kDark);
}

// A whip antenna from `foot` to `tip`, with its beacon.
void Antenna(Art& art, Vec2 foot, Vec2 tip, float width) {
    art.Line(foot, tip, width, kSilver);
    art.Circle(tip, width * 1.6f, Color::Hex(0xff5a4a));
}

// A small thruster bell under the body at `at`.
void Nozzle(Art& art, Vec2 at, float size) {
    art.Polygon({at + Vec2{-size * 0.35f, 0}, at + Vec2{size * 0.35f, 0},
                 at + Vec2{size * 0.6f, -size}, at + Vec2{-size * 0.6f, -size}},
                Color::Hex(0x4a525e));
}

void SatelliteBody(Art& art, Kind kind, const Measures& m) {
    const Vec2 h = m.halfBody;
    // Side walls in white paint where the panels' yokes enter.
    art.Rect({-h.x, -h.y}, {h.x, h.y}, kWhite, kSilver);
    switch (kind) {
        case Kind::Satellite1:
            // A gold box with red bands, a dish on top and an antenna.
            Foil(art, {-h.x * 0.9f, -h.y * 0.8f}, {h.x * 0.9f, h.y * 0.8f});
            art.Rect({-h.x, h.y * 0.55f}, {h.x, h.y * 0.8f}, m.accent);
            art.Rect({-h.x, -h.y * 0.8f}, {h.x, -h.y * 0.55f}, m.accent);
            Dish(art, {-h.x * 0.35f, h.y}, h.x * 0.5f);
            Antenna(art, {h.x * 0.6f, h.y}, {h.x * 0.8f, h.y * 1.9f}, 0.06f);
            break;
        case Kind::Satellite2:
            // A wide white bus with green radiator fins, two dishes and a gold instrument deck.
            art.Rect({-h.x * 0.95f, -h.y * 0.9f}, {h.x * 0.95f, h.y * 0.9f}, kWhite,
                     kWhite.Lerp(kSilver, 0.6f));
            for (int i = 0; i < 5; ++i) {
                const float x = -h.x * 0.8f + h.x * 0.4f * static_cast<float>(i);
                art.Rect({x - 0.12f, -h.y * 0.7f}, {x + 0.12f, h.y * 0.2f}, m.accent,
                         m.accent.Lerp(kDark, 0.4f));
            }
            Foil(art, {-h.x * 0.6f, h.y * 0.35f}, {h.x * 0.6f, h.y * 0.85f});
            Dish(art, {-h.x * 0.55f, h.y}, 0.7f);
            Dish(art, {h.x * 0.45f, h.y}, 0.5f);
            break;
        case Kind::Satellite3:
        case Kind::Telescope:
            // A tall blue-banded drum under one big dish, with a side antenna.
            Foil(art, {-h.x * 0.85f, -h.y * 0.85f}, {h.x * 0.85f, h.y * 0.3f});
            art.Rect({-h.x, h.y * 0.3f}, {h.x, h.y * 0.7f}, m.accent, m.accent.Lerp(kDark, 0.3f));
            art.Circle({0, h.y * 0.5f}, h.y * 0.12f, kCellLight.Lerp(kWhite, 0.5f));
            Dish(art, {0, h.y}, h.x * 0.9f);
            Antenna(art, {-h.x * 0.7f, h.y}, {-h.x * 1.1f, h.y * 1.8f}, 0.05f);
            break;
    }
    Nozzle(art, {-h.x * 0.6f, -h.y}, 0.35f);
    Nozzle(art, {h.x * 0.6f, -h.y}, 0.35f);
}

void TelescopeBody(Art& art, const Measures& m) {
    const Vec2 h = m.halfBody;
    // The tube: white barrel, gold-foiled instrument section below, the aperture door open on
    // top, and the booms out to the wings' hinges.
    art.Rect({-h.x, -h.y * 0.1f}, {h.x, h.y}, kWhite, kWhite.Lerp(kSilver, 0.7f));
    Foil(art, {-h.x * 1.05f, -h.y}, {h.x * 1.05f, -h.y * 0.05f});
    for (float y : {0.25f, 0.6f}) {
        art.Rect({-h.x, h.y * y - 0.08f}, {h.x, h.y * y + 0.08f}, kSilver);
    }
    art.Rect({-h.x * 0.85f, h.y * 0.93f}, {h.x * 0.85f, h.y}, kDark);
    art.Polygon({{h.x, h.y},
                 {h.x * 0.95f, h.y + 0.1f},
                 {-h.x * 0.6f, h.y + 1.4f},
                 {-h.x * 0.75f, h.y + 1.3f}},
                kSilver);
    Antenna(art, {h.x * 0.5f, -h.y}, {h.x * 0.9f, -h.y - 0.9f}, 0.05f);
    for (const float side : {-1.0f, 1.0f}) {
        art.Line({side * h.x, 0}, {side * kTelescopeBoom, 0}, 0.16f, kFrame);
    }
}

}  // namespace

ArtRef CarriedJunkArt::Body(Kind kind) {
    auto art = std::make_shared<Art>("CarriedJunkBody" + std::to_string(static_cast<int>(kind)));
    const Measures m = Of(kind);
    if (kind == Kind::Telescope) {
        TelescopeBody(*art, m);
    } else {
        SatelliteBody(*art, kind, m);
    }
    return art;
}

ArtRef CarriedJunkArt::Panel(Kind kind) {
    auto art = std::make_shared<Art>("CarriedJunkPanel" + std::to_string(static_cast<int>(kind)));
    const Measures m = Of(kind);
    const float w = m.panelWidth * 0.5f;
    const float yoke = m.panelLength * 0.1f;  // the arm from the hinge to the panel's frame
    art->Line({0, 0}, {yoke, 0}, w * 0.18f, kFrame);
    art->Rect({yoke, -w}, {m.panelLength, w}, kFrame);
    // Two rows of cells, a hair inside the frame.
    const float inset = w * 0.08f;
    const float cell = (m.panelLength - yoke - inset) / static_cast<float>(m.columns);
    for (int column = 0; column < m.columns; ++column) {
        const float x0 = yoke + inset + cell * static_cast<float>(column);
        for (const float row : {-1.0f, 1.0f}) {
            const float y0 = row < 0 ? -w + inset : inset * 0.5f;
            const float y1 = row < 0 ? -inset * 0.5f : w - inset;
            art->Rect({x0, y0}, {x0 + cell - inset, y1}, kCellLight, kCell);
        }
    }
    return art;
}

float CarriedJunkArt::BodyHalfWidth(Kind kind) {
    return Of(kind).halfBody.x;
}

}  // namespace oy
