#include "scenes/art/icons/IconArt.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

constexpr float kHalfBox = 30;
constexpr float kIconPixelsPerUnit = 2;

// Invisible corners that make every icon's box the same 60 x 60 square.
void SquareBox(Art& art) {
    art.Rect({-kHalfBox, -kHalfBox}, {-kHalfBox + 0.1f, -kHalfBox + 0.1f}, Color::Clear());
    art.Rect({kHalfBox - 0.1f, kHalfBox - 0.1f}, {kHalfBox, kHalfBox}, Color::Clear());
    art.SetPixelsPerUnit(kIconPixelsPerUnit);
}

}  // namespace

ArtRef IconArt::MenuIcon() {
    auto art = std::make_shared<Art>("MenuIcon");
    for (float y : {-14.0f, 0.0f, 14.0f}) art->Line({-18, y}, {18, y}, 3.5f, Color::White());
    SquareBox(*art);
    return art;
}

ArtRef IconArt::TurnIcon(bool clockwise) {
    auto art = std::make_shared<Art>(clockwise ? "TurnClockwise" : "TurnCounterClockwise");
    const Color light = Color::White();
    const Color shade = Color::Hex(0xd5e6ff);
    // Three quarters of a ring, open at the top right, travelled counter-clockwise and ending
    // in an arrow head that points the way the vehicle turns; mirrored for clockwise.
    const float mirror = clockwise ? -1.0f : 1.0f;
    const auto flip = [mirror](Vec2 p) { return Vec2{p.x * mirror, p.y}; };
    constexpr float kRadius = 18, kFrom = 110, kTo = 372;
    const std::vector<Vec2> arc = PartsKit::Arc({0, 0}, kRadius, kFrom, kTo, 30);
    for (std::size_t i = 1; i < arc.size(); ++i) {
        art->Line(flip(arc[i - 1]), flip(arc[i]), 4.4f, shade);
    }
    const float end = kTo * kDegToRad;
    const Vec2 at{kRadius * std::cos(end), kRadius * std::sin(end)};
    const Vec2 along{-std::sin(end), std::cos(end)};  // the counter-clockwise tangent
    const Vec2 out{std::cos(end), std::sin(end)};
    art->Polygon({{flip(at + along * 13.0f), light},
                  {flip(at + out * 9.5f - along * 1.0f), light},
                  {flip(at - out * 9.5f - along * 1.0f), shade}});
    art->Circle({0, 0}, 5, light, shade);
    SquareBox(*art);
    return art;
}

ArtRef IconArt::StationIcon() {
    auto art = std::make_shared<Art>("StationIcon");
    const Color ring = Color::Hex(0xdfe8f5);
    const Color panel = Color::Hex(0x2f6fd0);
    const Color grid = Color::Hex(0x9cc8ff);
    // Solar wings on a boom behind the ring.
    art->Rect({-28, -1.5f}, {28, 1.5f}, Color::Hex(0xaab7c9));
    for (float side : {-1.0f, 1.0f}) {
        const float x0 = side < 0 ? -28.0f : 17.0f;
        art->Rect({x0, -9}, {x0 + 11, 9}, panel, Color::Hex(0x1d4fae));
        art->Line({x0 + 5.5f, -9}, {x0 + 5.5f, 9}, 0.8f, grid);
    }
    // The ring with four spokes and the hub.
    const std::vector<Vec2> circle = PartsKit::Arc({0, 0}, 13, 0, 360, 36);
    for (std::size_t i = 1; i < circle.size(); ++i) art->Line(circle[i - 1], circle[i], 3.4f, ring);
    for (float a : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const Vec2 d = Rotate({13, 0}, a);
        art->Line({0, 0}, d, 1.6f, ring);
    }
    art->Circle({0, 0}, 5, Color::White(), Color::Hex(0xb8c6d8));
    art->Circle({0, -5.5f}, 1.6f, Color::Hex(0xff8c1a));
    SquareBox(*art);
    return art;
}

ArtRef IconArt::RocketIcon() {
    auto art = std::make_shared<Art>("RocketIcon");
    const Color white = Color::White();
    const Color shade = Color::Hex(0xc9d6e8);
    const Color red = Color::Hex(0xe0483a);
    // The pad under the rocket.
    art->Rect({-22, -27}, {22, -23}, Color::Hex(0x8a96a8));
    // Fins, body, nose and a coloured band.
    art->Polygon({{-7, -12}, {-15, -22}, {-7, -22}}, red);
    art->Polygon({{7, -12}, {15, -22}, {7, -22}}, red);
    art->Rect({-7, -22}, {7, 12}, white, shade);
    art->Polygon({{{-7, 12}, shade}, {{0, 28}, white}, {{7, 12}, shade}});
    art->Rect({-7, -2}, {7, 3}, Color::Hex(0x2f6fd0));
    art->Circle({0, 7}, 2.6f, Color::Hex(0x7fd6ff), Color::Hex(0x2f6fd0));
    SquareBox(*art);
    return art;
}

ArtRef IconArt::ArrowIcon(float degrees) {
    auto art = std::make_shared<Art>("ArrowIcon");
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
    SquareBox(*art);
    return art;
}

}  // namespace oy
