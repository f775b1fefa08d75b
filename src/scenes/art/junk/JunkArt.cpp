#include "scenes/art/junk/JunkArt.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace oy {
namespace {

const Color kWhite = Color::Hex(0xeef2f6);
const Color kSilver = Color::Hex(0xb9c2cf);
const Color kGold = Color::Hex(0xd9a93a);
const Color kGoldDark = Color::Hex(0x8f6a1c);
const Color kCell = Color::Hex(0x1f3f8f);
const Color kCellLight = Color::Hex(0x4a74d0);
const Color kFrame = Color::Hex(0x5a6472);
// The panels' rims: light, as on the carried panels, so that a wing still shows its outline
// against black space when the far camera shrinks the piece to a few dozen pixels.
const Color kRim = Color::Hex(0xc3cad4);
constexpr float kRimWidth = 0.035f;
const Color kDark = Color::Hex(0x1a1e26);

// The kind's colour: the same red, green and blue as its target button's colour set.
Color KindColor(int kind) {
    return kind == 2   ? Color::Hex(0x2fc84a)
           : kind == 3 ? Color::Hex(0x3d6bff)
                       : Color::Hex(0xe53935);
}

// A solar wing: a boom from `root` outwards (`side` -1 left, +1 right), then `panels` panels of
// cells, each `panelLength` long and `height` high.
void SolarWing(Art& art, Vec2 root, float side, int panels, float panelLength, float height) {
    const float boom = 0.18f;
    art.Line(root, root + Vec2{side * boom, 0}, 0.06f, kFrame);
    for (int p = 0; p < panels; ++p) {
        const float from = root.x + side * (boom + static_cast<float>(p) * (panelLength + 0.04f));
        const float to = from + side * panelLength;
        const Vec2 lo{std::min(from, to), root.y - height / 2};
        const Vec2 hi{std::max(from, to), root.y + height / 2};
        art.Rect(lo, hi, kRim);
        art.Rect(lo + Vec2{kRimWidth, kRimWidth}, hi - Vec2{kRimWidth, kRimWidth}, kCellLight,
                 kCell);
        // The cells: a grid of thin dark lines.
        constexpr int kColumns = 3;
        for (int c = 1; c < kColumns; ++c) {
            const float x = lo.x + (hi.x - lo.x) * static_cast<float>(c) / kColumns;
            art.Line({x, lo.y + kRimWidth}, {x, hi.y - kRimWidth}, 0.012f, kFrame);
        }
        art.Line({lo.x + kRimWidth, root.y}, {hi.x - kRimWidth, root.y}, 0.012f, kFrame);
    }
}

// Gold foil: a wrinkled gold block with a few darker creases.
void GoldFoil(Art& art, Vec2 min, Vec2 max) {
    art.Rect(min, max, kGold, kGoldDark);
    const float w = max.x - min.x, h = max.y - min.y;
    art.Line(min + Vec2{w * 0.2f, h * 0.15f}, min + Vec2{w * 0.45f, h * 0.55f}, 0.02f, kGoldDark);
    art.Line(min + Vec2{w * 0.6f, h * 0.2f}, min + Vec2{w * 0.8f, h * 0.7f}, 0.02f, kGoldDark);
    art.Line(min + Vec2{w * 0.3f, h * 0.8f}, min + Vec2{w * 0.7f, h * 0.85f}, 0.015f, kGoldDark);
}

// A dish facing up at `center`, `radius` wide, on a short mast.
void Dish(Art& art, Vec2 foot, float radius) {
    const Vec2 center = foot + Vec2{0, radius * 0.5f};
    art.Line(foot, center, 0.05f, kFrame);
    art.Polygon({center + Vec2{-radius, radius * 0.45f}, center + Vec2{-radius * 0.55f, 0},
                 center + Vec2{radius * 0.55f, 0}, center + Vec2{radius, radius * 0.45f},
                 center + Vec2{0, radius * 0.2f}},
                kWhite);
    art.Line(center + Vec2{-radius, radius * 0.45f}, center + Vec2{radius, radius * 0.45f}, 0.025f,
             kSilver);
    art.Line(center + Vec2{0, radius * 0.1f}, center + Vec2{0, radius * 0.75f}, 0.02f, kFrame);
    art.Circle(center + Vec2{0, radius * 0.75f}, 0.04f, kDark);
}

}  // namespace

ArtRef JunkArt::Satellite(int kind) {
    auto art = std::make_shared<Art>("JunkSatellite" + std::to_string(kind));
    const Color band = KindColor(kind);
    const float half = kBodySize.x / 2;
    switch (kind) {
        case 2:
            // A silver drum with long wings and a small dish on top.
            SolarWing(*art, {-half, 0}, -1, 3, 0.4f, 0.5f);
            SolarWing(*art, {half, 0}, 1, 3, 0.4f, 0.5f);
            Dish(*art, {0, half}, 0.2f);
            art->Rect({-half, -half}, {half, half}, kWhite, kSilver);
            art->Rect({-half, -0.08f}, {half, 0.08f}, band);
            for (float x : {-0.22f, 0.0f, 0.22f}) art->Line({x, -half}, {x, half}, 0.015f, kFrame);
            break;
        case 3:
            // A white bus carrying a large dish.
            SolarWing(*art, {-half, -0.1f}, -1, 2, 0.55f, 0.45f);
            SolarWing(*art, {half, -0.1f}, 1, 2, 0.55f, 0.45f);
            Dish(*art, {0, half - 0.05f}, 0.5f);
            art->Rect({-half, -half}, {half, half - 0.1f}, kWhite, kSilver);
            GoldFoil(*art, {-half + 0.1f, -half + 0.08f}, {half - 0.1f, -0.05f});
            art->Rect({-half, 0.05f}, {half, 0.18f}, band);
            break;
        default:
            // A gold-foil box with two short wings and a whip antenna.
            SolarWing(*art, {-half, 0}, -1, 2, 0.5f, 0.6f);
            SolarWing(*art, {half, 0}, 1, 2, 0.5f, 0.6f);
            art->Line({0.15f, half}, {0.3f, half + 0.5f}, 0.03f, kFrame);
            art->Circle({0.3f, half + 0.5f}, 0.05f, band);
            GoldFoil(*art, {-half, -half}, {half, half});
            art->Rect({-half, half - 0.16f}, {half, half}, band);
            art->Circle({0, -0.1f}, 0.12f, kDark, kFrame);
            break;
    }
    art->Glow({half - 0.12f, -half + 0.12f}, 0.1f, band.WithAlpha(0.8f));
    return art;
}

ArtRef JunkArt::Telescope() {
    auto art = std::make_shared<Art>("JunkTelescope");
    const float half = kTelescopeLength / 2;
    // The service module at the bottom with its wings, the tube above, the shade at the top.
    SolarWing(*art, {-0.35f, -half + 0.4f}, -1, 2, 0.45f, 0.5f);
    SolarWing(*art, {0.35f, -half + 0.4f}, 1, 2, 0.45f, 0.5f);
    GoldFoil(*art, {-0.38f, -half}, {0.38f, -half + 0.75f});
    art->Rect({-0.32f, -half + 0.75f}, {0.32f, half - 0.35f}, kWhite, kSilver);
    for (float y : {-0.1f, 0.4f}) art->Rect({-0.32f, y}, {0.32f, y + 0.05f}, kFrame);
    // The sun shade, open at an angle, over the dark aperture.
    art->Rect({-0.3f, half - 0.35f}, {0.3f, half - 0.25f}, kDark);
    art->Polygon(
        {{-0.34f, half - 0.25f}, {0.34f, half - 0.25f}, {0.34f, half}, {-0.34f, half - 0.1f}},
        kSilver);
    art->Glow({0, half - 0.3f}, 0.12f, Color::Hex(0x9fe6ff, 0.7f));
    return art;
}

}  // namespace oy
