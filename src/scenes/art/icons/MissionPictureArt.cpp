/*
 * Builds small pictures out of procedural shapes: four backdrops, and a satellite and a lander
 * drawn with no background of their own. Each builder makes a new Art, adds shapes from back to
 * front so that later ones cover earlier ones, sets the shared resolution and returns it. The
 * backdrops fill one box centred on the origin, and the helpers for stars, waves and the planet's
 * rim take their extents from that box. Nothing is kept between calls.
 */
#include "scenes/art/icons/MissionPictureArt.hpp"

#include <memory>
#include <string>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

constexpr float kPixelsPerUnit = 2;
// Half extents of the backdrop box, which runs from -kHalf to +kHalf.
constexpr Vec2 kHalf = MissionPictureArt::kPictureSize * 0.5f;

constexpr Color kSpaceTop = Color::Hex(0x020611);
constexpr Color kSpaceLow = Color::Hex(0x0c1f45);
constexpr Color kSkyTop = Color::Hex(0x3f8ee0);
constexpr Color kSkyLow = Color::Hex(0xbfe3ff);
constexpr Color kSeaTop = Color::Hex(0x2c7fc4);
constexpr Color kSeaLow = Color::Hex(0x12406f);
constexpr Color kStar = Color::Hex(0xe8f0ff);

// A scatter of small stars over the upper part of the box, the same every time.
void Stars(Art& art, float fromY) {
    // The seed restarts on each call, so two backdrops get the same star columns and sizes; only
    // the heights differ, squeezed between fromY and the top.
    unsigned seed = 7;
    for (int i = 0; i < 26; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on platforms with
        // the same unsigned width. The low bits of such a generator repeat quickly, hence the
        // shift by 8 before the remainder.
        seed = seed * 1103515245u + 12345u;
        const float x = -kHalf.x + static_cast<float>((seed >> 8) % 1000) / 1000.0f * 2 * kHalf.x;
        seed = seed * 1103515245u + 12345u;
        const float t = static_cast<float>((seed >> 8) % 1000) / 1000.0f;
        const float y = fromY + t * (kHalf.y - fromY);
        art.Circle({x, y}, i % 5 == 0 ? 1.1f : 0.6f, kStar);
    }
}

// A row of wave crests along a sea's top edge.
void Waves(Art& art, float y) {
    for (float x = -kHalf.x + 6; x < kHalf.x; x += 16) {
        art.Line({x, y - 2}, {x + 7, y - 2}, 0.8f, Color::Hex(0xdff1ff, 0.8f));
    }
}

// The top of a planet far larger than the box: an arc whose middle stands at `top`, dropping 9
// units to either side of the box.
void EarthRim(Art& art, float top, Color rim, Color body) {
    std::vector<Vec2> arc;
    // Steps of an eighth of the half width give 17 points; the 0.1 slack keeps the last one, at
    // the right edge, despite rounding.
    for (float x = -kHalf.x; x <= kHalf.x + 0.1f; x += kHalf.x / 8) {
        const float t = x / kHalf.x;
        // A parabola stands in for the circle: with top -28 the middle is at -28, halfway out at
        // -30.25 and the box's edge at -37.
        arc.push_back({x, top - 9 * t * t});
    }
    PartsKit::Band(art, arc, -kHalf.y, rim, body);
}

}  // namespace

ArtRef MissionPictureArt::BackdropPicture(Backdrop backdrop) {
    auto art =
        std::make_shared<Art>("MissionBackdrop" + std::to_string(static_cast<int>(backdrop)));
    const Vec2 lo = kHalf * -1.0f;
    const Vec2 hi = kHalf;
    switch (backdrop) {
        case Backdrop::Pad:
            // Sky and sea share the edge at -18, so they meet without a gap; the waves take the
            // same height and must move with it.
            art->Rect({lo.x, -18}, hi, kSkyTop, kSkyLow);
            art->Rect(lo, {hi.x, -18}, kSeaTop, kSeaLow);
            Waves(*art, -18);
            // The coast and the pad's deck.
            PartsKit::Band(*art, {{-20, -24}, {10, -22}, {hi.x, -20}}, lo.y, Color::Hex(0x5f9e4a),
                           Color::Hex(0x35602a));
            art->Rect({12, -28}, {52, -22}, Color::Hex(0x8a939e));
            PartsKit::HazardStripe(*art, {14, -28}, {50, -26});
            break;
        case Backdrop::Orbit:
            art->Rect(lo, hi, kSpaceTop, kSpaceLow);
            Stars(*art, -10);
            // The Earth's rim under the orbit: a wide arc, air-blue at its edge. The arc stays
            // inside the box, so the picture keeps its size.
            EarthRim(*art, -28, Color::Hex(0x7fc2ff), Color::Hex(0x2d6fc0));
            // The same curve 3 units lower covers all but a strip of the first, which remains as
            // the bright air.
            EarthRim(*art, -31, Color::Hex(0x3f7fcf), Color::Hex(0x1d4f8f));
            break;
        case Backdrop::Sea:
            art->Rect({lo.x, -14}, hi, kSkyTop, kSkyLow);
            art->Rect(lo, {hi.x, -14}, kSeaTop, kSeaLow);
            Waves(*art, -14);
            Waves(*art, -26);
            art->Circle({-46, 28}, 9, Color::Hex(0xfff3c0), Color::Hex(0xffd36b));
            break;
        case Backdrop::Moon:
            art->Rect(lo, hi, kSpaceTop, kSpaceLow);
            // Stars start at -5, above the highest ground point at -12, so the ground hides none.
            Stars(*art, -5);
            art->Circle({44, 26}, 10, Color::Hex(0x6fb4ff), Color::Hex(0x2d6fc0));
            PartsKit::Band(*art, {{lo.x, -16}, {-30, -12}, {10, -18}, {40, -14}, {hi.x, -19}}, lo.y,
                           Color::Hex(0xb8bcc4), Color::Hex(0x6d7179));
            for (const Vec2 crater : {Vec2{-48, -30}, Vec2{-8, -36}, Vec2{30, -28}}) {
                art->Circle(crater, 5, Color::Hex(0x80848c), Color::Hex(0x9a9ea6));
            }
            break;
    }
    art->SetPixelsPerUnit(kPixelsPerUnit);
    return art;
}

ArtRef MissionPictureArt::Satellite() {
    auto art = std::make_shared<Art>("MissionSatellite");
    const Color wing = Color::Hex(0x2f6fd0);
    const Color grid = Color::Hex(0x9cc8ff);
    for (const float side : {-1.0f, 1.0f}) {
        art->Line({side * 8, 0}, {side * 14, 0}, 1, Color::Hex(0xb0b8c4));
        // The corners are picked by side, not multiplied by it, so the smaller x comes first on
        // both wings.
        art->Rect({side > 0 ? 14.0f : -34.0f, -7}, {side > 0 ? 34.0f : -14.0f, 7}, wing);
        // Lines at 19, 24 and 29 split the 20-unit wing into four cells; 34 is its outer edge and
        // gets none.
        for (float x = 19; x < 34; x += 5) {
            art->Line({side * x, -7}, {side * x, 7}, 0.5f, grid);
        }
    }
    art->Rect({-8, -9}, {8, 9}, Color::Hex(0xe3b341), Color::Hex(0xa87a1c));
    art->Line({0, 9}, {0, 16}, 1, Color::Hex(0xd0d6de));
    art->Circle({0, 17}, 3, Color::White(), Color::Hex(0xb0b8c4));
    art->SetPixelsPerUnit(kPixelsPerUnit);
    return art;
}

ArtRef MissionPictureArt::Moonlander() {
    auto art = std::make_shared<Art>("MissionMoonlander");
    const Color leg = Color::Hex(0xc9ced6);
    // Legs go first so the descent stage hides their upper ends; both struts and the foot pad end
    // at y = -20, the ground level.
    for (const float side : {-1.0f, 1.0f}) {
        art->Line({side * 10, -4}, {side * 22, -20}, 1.6f, leg);
        art->Line({side * 4, -6}, {side * 12, -20}, 1.2f, leg);
        art->Line({side * 26, -20}, {side * 18, -20}, 1.6f, leg);
    }
    // The gold descent stage, the white cabin with its window, and the dish.
    art->Polygon({{{-16, -8}, Color::Hex(0xa87a1c)},
                  {{16, -8}, Color::Hex(0xa87a1c)},
                  {{13, 4}, Color::Hex(0xf2c230)},
                  {{-13, 4}, Color::Hex(0xf2c230)}});
    art->Rect({-10, 4}, {10, 18}, Color::White(), Color::Hex(0xc9d2de));
    art->Circle({0, 11}, 3.5f, Color::Hex(0x2a3d5c), Color::Hex(0x6fb4ff));
    art->Line({8, 18}, {13, 24}, 1, leg);
    art->Polygon({{10, 24}, {18, 28}, {16, 22}}, Color::Hex(0xe8eef6));
    art->SetPixelsPerUnit(kPixelsPerUnit);
    return art;
}

}  // namespace oy
