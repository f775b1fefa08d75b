#include "scenes/art/icons/InstrumentArt.hpp"

#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

constexpr float kHalfBox = 50;
constexpr float kPixelsPerUnit = 2;

void SquareBox(Art& art) {
    art.Rect({-kHalfBox, -kHalfBox}, {-kHalfBox + 0.1f, -kHalfBox + 0.1f}, Color::Clear());
    art.Rect({kHalfBox - 0.1f, kHalfBox - 0.1f}, {kHalfBox, kHalfBox}, Color::Clear());
    art.SetPixelsPerUnit(kPixelsPerUnit);
}

// A ring as a chain of short lines.
void Ring(Art& art, float radius, float width, Color color) {
    const std::vector<Vec2> circle = PartsKit::Arc({0, 0}, radius, 0, 360, 72);
    for (std::size_t i = 1; i < circle.size(); ++i)
        art.Line(circle[i - 1], circle[i], width, color);
}

constexpr float kBall = 46;

}  // namespace

ArtRef InstrumentArt::HorizonBall() {
    auto art = std::make_shared<Art>("HorizonBall");
    // Upper half sky, lower half ground, each a fan of the half circle.
    std::vector<Vec2> sky = PartsKit::Arc({0, 0}, kBall, 0, 180, 48);
    std::vector<Vec2> ground = PartsKit::Arc({0, 0}, kBall, 180, 360, 48);
    art->Polygon(sky, Color::Hex(0x3f8fe0));
    art->Polygon(ground, Color::Hex(0x8a5a2b));
    art->Line({-kBall, 0}, {kBall, 0}, 2.4f, Color::White());
    // Pitch marks every 10 units above and below the line.
    for (float y : {-24.0f, -12.0f, 12.0f, 24.0f}) {
        const float half = (y == 12.0f || y == -12.0f) ? 10.0f : 16.0f;
        art->Line({-half, y}, {half, y}, 1.6f, Color::White().WithAlpha(0.85f));
    }
    // A notch at the top shows which way the vehicle's nose points.
    art->Polygon({{0, kBall - 2}, {-6, kBall - 12}, {6, kBall - 12}}, Color::Hex(0xffd24a));
    SquareBox(*art);
    return art;
}

ArtRef InstrumentArt::HorizonWings() {
    auto art = std::make_shared<Art>("HorizonWings");
    const Color wing = Color::Hex(0xff8c1a);
    art->Line({-34, 0}, {-12, 0}, 4, wing);
    art->Line({12, 0}, {34, 0}, 4, wing);
    art->Line({-12, 0}, {-12, -6}, 4, wing);
    art->Line({12, 0}, {12, -6}, 4, wing);
    art->Circle({0, 0}, 3, wing);
    Ring(*art, kBall + 1.5f, 3, Color::Hex(0x1b2a45));
    SquareBox(*art);
    return art;
}

ArtRef InstrumentArt::RadarScope() {
    auto art = std::make_shared<Art>("RadarScope");
    art->Circle({0, 0}, 48, Color::Hex(0x07261a), Color::Hex(0x0b3a26));
    const Color line = Color::Hex(0x3fd17a, 0.45f);
    for (float r : {16.0f, 32.0f}) Ring(*art, r, 1.2f, line);
    Ring(*art, 47, 2, Color::Hex(0x3fd17a, 0.8f));
    art->Line({-47, 0}, {47, 0}, 1, line);
    art->Line({0, -47}, {0, 47}, 1, line);
    SquareBox(*art);
    return art;
}

ArtRef InstrumentArt::RadarSweep() {
    auto art = std::make_shared<Art>("RadarSweep");
    // A trail of thin wedges fading away behind the beam (the sweep turns clockwise, so the
    // trail lies counter-clockwise of it).
    constexpr int kSteps = 12;
    constexpr float kTrail = 50;  // degrees
    for (int i = 0; i < kSteps; ++i) {
        const float from = 90 + kTrail * static_cast<float>(i) / kSteps;
        const float to = 90 + kTrail * static_cast<float>(i + 1) / kSteps;
        std::vector<Vec2> wedge{{0, 0}};
        for (Vec2 p : PartsKit::Arc({0, 0}, 46, from, to, 3)) wedge.push_back(p);
        const float fade = 1.0f - static_cast<float>(i) / kSteps;
        art->Polygon(wedge, Color::Hex(0x3fd17a, 0.35f * fade));
    }
    art->Line({0, 0}, {0, 46}, 2.4f, Color::Hex(0x9dffc4));
    SquareBox(*art);
    return art;
}

}  // namespace oy
