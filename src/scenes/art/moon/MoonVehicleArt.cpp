/*
 * Paints each part of the moon vehicle as a picture of its own. A part method takes half its size
 * constant to find the edges about the pivot, starts an empty picture through Make, paints it from
 * back to front and returns it. The order of the calls matters, since seams, rims and hidden
 * joints come from later shapes covering earlier ones. The methods share the palette and a few
 * small helpers but no state, so they can be called in any order. Offsets written as plain numbers
 * do not follow the size constants, so resizing a part means checking them too.
 */
#include "scenes/art/moon/MoonVehicleArt.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/HullShading.hpp"
#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

using Kit = PartsKit;
using V = MoonVehicleArt;

// Gold foil from its bright creases to its shadowed folds; the frame's steel; the lander's white.
constexpr Color kFoil = Color::Hex(0xd9a53a);
constexpr Color kFoilLit = Color::Hex(0xf6d77a);
constexpr Color kFoilDark = Color::Hex(0x8f6218);
constexpr Color kSteelLit = Color::Hex(0xc3cad3);
constexpr Color kSteel = Color::Hex(0x7d8592);
constexpr Color kSteelDark = Color::Hex(0x3b4250);
constexpr Color kWhite = Color::Hex(0xf2f4f7);
constexpr Color kCrane = Color::Hex(0xf2b51e);
constexpr Color kCells = Color::Hex(0x1d3f86);
constexpr Color kRed = Color::Hex(0xff4b3a);
constexpr Color kGreen = Color::Hex(0x4dff88);
// Bars thinner than this vanish at the far zoom.
constexpr float kBar = 0.05f;

// Allocates a new picture on each call and nothing here keeps it, so a caller that needs one
// picture many times should hold on to the reference.
std::shared_ptr<Art> Make(const char* name) {
    return std::make_shared<Art>(name);
}

// A centred box of `size`, shaded from `top` to `bottom`.
void Block(Art& art, Vec2 centre, Vec2 size, Color top, Color bottom) {
    art.Rect(centre - size * 0.5f, centre + size * 0.5f, top, bottom);
}

// A hull upright about x = 0 from its right half-profile, filled and shaded round.
void RoundHull(Art& art, const std::vector<Vec2>& profile, Color base) {
    // The profile runs from bottom to top. Its points go up the right side, then come back in
    // reverse with x negated, which closes one loop without crossing itself.
    std::vector<Vec2> outline;
    for (const Vec2 p : profile) outline.push_back(p);
    for (auto it = profile.rbegin(); it != profile.rend(); ++it) outline.push_back({-it->x, it->y});
    art.Polygon(outline, base);
    // Shades from the half-profile, not the mirrored outline, and after the fill so that the
    // shading lies over the base colour.
    HullShading::Roundness(art, profile);
}

// The right half of a circle of `radius` from bottom to top, for a round hull.
std::vector<Vec2> HalfCircle(float radius) {
    std::vector<Vec2> profile;
    // Thirteen points, 15 degrees apart: i = 0 is the bottom, i = 6 gives (radius, 0) and i = 12
    // is the top. The floor of 0.001 on x keeps the end points right of the axis, where the
    // rounded angle would put the bottom one slightly left of it.
    for (int i = 0; i <= 12; ++i) {
        const float a = -1.5708f + 3.14159f * static_cast<float>(i) / 12;
        profile.push_back({std::max(0.001f, radius * std::cos(a)), radius * std::sin(a)});
    }
    return profile;
}

// `glow` sizes the halo and the bulb follows at 0.3 of it, so a glow of 0.28 gives a bulb of
// 0.084. The halo goes first to stay behind the bulb.
void Lamp(Art& art, Vec2 at, float glow, Color light) {
    art.Glow(at, glow, light.WithAlpha(0.7f));
    art.Circle(at, glow * 0.3f, Color::White().Lerp(light, 0.35f), light);
}

}  // namespace

ArtRef V::Panel() {
    auto art = Make("MoonPanel");
    const Vec2 h = kPanelSize * 0.5f;
    // The seam is this dark plate showing round the foil, which is 0.08 smaller in each direction
    // and so leaves 0.04 on every side.
    art->Rect(h * -1.0f, h, kSteelDark);
    Block(*art, {}, kPanelSize - Vec2{0.08f, 0.08f}, kFoilLit, kFoil);
    // The foil's creases: a few bright and dark folds across the panel.
    const float folds[][4] = {
        {-0.8f, 0.3f, -0.2f, -0.1f}, {0.1f, 0.35f, 0.7f, 0.05f}, {-0.5f, -0.3f, 0.3f, -0.25f}};
    for (const auto& f : folds) {
        art->Line({f[0], f[1]}, {f[2], f[3]}, kBar, kFoilDark.WithAlpha(0.6f));
        // The same fold again, 0.06 higher, thinner and white, so that each dark crease gets a lit
        // edge.
        art->Line({f[0], f[1] + 0.06f}, {f[2], f[3] + 0.06f}, kBar * 0.8f,
                  Color::White().WithAlpha(0.35f));
    }
    // Shade along the foil's lower edge, inset by the seam's 0.04 so that the seam keeps its own
    // colour.
    art->Rect({-h.x + 0.04f, -h.y + 0.04f}, {h.x - 0.04f, -h.y + 0.2f}, kFoilDark.WithAlpha(0.5f));
    return art;
}

ArtRef V::Beam() {
    auto art = Make("MoonBeam");
    const float half = kBeamLength * 0.5f;
    // Runs from x = -1 to 1 with the pivot midway, so stretching the part lengthens it equally
    // both ways.
    Kit::Truss(*art, {-half, 0}, {half, 0}, kBeamDepth, 4,
               {0.07f, kBar, kSteelLit, kSteel, false, true});
    return art;
}

ArtRef V::Tank() {
    auto art = Make("MoonTank");
    const float r = kTankSize * 0.5f;
    // The hull comes first so that its shading does not darken the strap, glint and pipe. With a
    // radius of 0.85 the strap's square ends overhang the circle by less than 0.004.
    RoundHull(*art, HalfCircle(r), kWhite);
    // Its strap and the propellant line.
    art->Rect({-r, -0.08f}, {r, 0.08f}, kSteel);
    // The glint fades to zero alpha, which leaves no visible rim on the white hull.
    art->Circle({-r * 0.35f, r * 0.4f}, r * 0.22f, Color::White().WithAlpha(0.55f),
                Color::White().WithAlpha(0.0f));
    art->Rect({-0.1f, -r}, {0.1f, -r + 0.25f}, kSteelDark);
    return art;
}

ArtRef V::Bell() {
    auto art = Make("MoonBell");
    const Vec2 h = kBellSize * 0.5f;
    // Drawn lying along x with its throat at +x: a flaring bell, dark inside its lip.
    art->Polygon({{h.x, -0.22f}, {h.x, 0.22f}, {-h.x, h.y}, {-h.x, -h.y}}, kSteelDark);
    // The lighter inside is inset from the first shape on all four sides, and what stays uncovered
    // is the bell's dark edge.
    art->Polygon({{h.x - 0.05f, -0.17f},
                  {h.x - 0.05f, 0.17f},
                  {-h.x + 0.1f, h.y - 0.12f},
                  {-h.x + 0.1f, -h.y + 0.12f}},
                 Color::Hex(0x9aa3ad));
    art->Line({h.x - 0.1f, 0.12f}, {-h.x + 0.15f, h.y - 0.2f}, 0.08f,
              Color::White().WithAlpha(0.45f));
    art->Rect({-h.x, -h.y}, {-h.x + 0.1f, h.y}, Color::Hex(0xff8a3a, 0.7f));
    // The collar ends exactly at the throat's edge (centre h.x - 0.12, half-width 0.12) and, at
    // 0.5 high, hides the 0.44 throat behind it.
    Block(*art, {h.x - 0.12f, 0}, {0.24f, 0.5f}, kSteel, kSteelDark);
    return art;
}

ArtRef V::Hub() {
    auto art = Make("MoonHub");
    const float r = kHubSize * 0.5f;
    art->Circle({}, r, kSteelLit, kSteelDark);
    art->Circle({}, r * 0.55f, kSteel);
    // The glow, at 0.6 of the radius, is a little larger than the inner disc at 0.55, so it spills
    // onto the rim.
    Lamp(*art, {}, r * 0.6f, kGreen);
    return art;
}

ArtRef V::Shock() {
    auto art = Make("MoonShock");
    const Vec2 h = kShockSize * 0.5f;
    // The cylinder spans x = -0.9 to 0.18 and the rod starts at 0, so they overlap. The dark
    // collar, drawn last, covers the rod's blunt start.
    Block(*art, {-h.x * 0.4f, 0}, {kShockSize.x * 0.6f, kShockSize.y}, kSteelLit, kSteel);
    art->Rect({0, -h.y * 0.45f}, {h.x, h.y * 0.45f}, Color::Hex(0xe8ecf0), kSteelLit);
    art->Rect({-0.1f, -h.y}, {0.04f, h.y}, kSteelDark);
    return art;
}

ArtRef V::Foot() {
    auto art = Make("MoonFoot");
    const Vec2 h = kFootSize * 0.5f;
    art->Polygon({{-h.x, -h.y}, {h.x, -h.y}, {h.x * 0.7f, h.y * 0.1f}, {-h.x * 0.7f, h.y * 0.1f}},
                 kFoil);
    art->Rect({-h.x, -h.y}, {h.x, -h.y + 0.08f}, kFoilDark);
    // The ball's lower part reaches below the dish's top edge, so the joint shows no gap.
    art->Circle({0, h.y * 0.45f}, 0.16f, kSteelLit, kSteelDark);
    return art;
}

ArtRef V::Quad() {
    auto art = Make("MoonQuad");
    const float h = kQuadSize.x * 0.5f;
    // Nozzles point right, left and up, with none below. `side` is `out` turned a quarter turn, so
    // one formula widens each from 0.12 at the root to 0.24 at the exit.
    for (const Vec2 out : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}}) {
        const Vec2 side{-out.y, out.x};
        const Vec2 root = out * (h * 0.45f), exit = out * h;
        art->Polygon(
            {root + side * 0.06f, exit + side * 0.12f, exit - side * 0.12f, root - side * 0.06f},
            kSteelDark);
    }
    // Drawn over the nozzles to hide the side roots. The block's top, -0.035 + 0.1925 = 0.1575,
    // just meets the upper nozzle's root at 0.45 h, so those factors must change together.
    Block(*art, {0, -h * 0.1f}, {h * 1.1f, h * 1.1f}, kSteelLit, kSteel);
    Lamp(*art, {0, -h * 0.1f}, 0.1f, kRed);
    return art;
}

ArtRef V::Radiator() {
    auto art = Make("MoonRadiator");
    const Vec2 h = kRadiatorSize * 0.5f;
    art->Rect(h * -1.0f, h, kSteelDark);
    for (int i = 0; i < 6; ++i) {
        // Centres each fin in one of six equal slots inside a 0.1 margin: 1.4 / 6 is about 0.233,
        // so fins 0.2 wide leave dark gaps of about 0.033. The first sits at x = -0.583.
        const float x = -h.x + 0.1f + (kRadiatorSize.x - 0.2f) * (static_cast<float>(i) + 0.5f) / 6;
        Block(*art, {x, 0}, {0.2f, kRadiatorSize.y - 0.08f}, kWhite, Color::Hex(0xb9c2cc));
    }
    return art;
}

ArtRef V::Skirt() {
    auto art = Make("MoonSkirt");
    const Vec2 h = kSkirtSize * 0.5f;
    art->Polygon({{-h.x, h.y}, {h.x, h.y}, {h.x - 0.15f, -h.y}, {-h.x + 0.15f, -h.y}}, kFoil);
    // The hem takes the narrower bottom width, which keeps its square corners inside the slanting
    // sides.
    art->Rect({-h.x + 0.15f, -h.y}, {h.x - 0.15f, -h.y + 0.12f}, kFoilDark);
    art->Line({-h.x * 0.6f, h.y * 0.5f}, {h.x * 0.3f, -h.y * 0.2f}, kBar, kFoilLit);
    return art;
}

ArtRef V::Light() {
    auto art = Make("MoonLight");
    const float r = kLightSize * 0.5f;
    art->Rect({-r * 0.5f, -r}, {r * 0.5f, -r * 0.3f}, kSteelDark);
    Kit::WarningLight(*art, {0, r * 0.1f}, r);
    return art;
}

ArtRef V::Mast() {
    auto art = Make("MoonMast");
    const Vec2 h = kMastSize * 0.5f;
    art->Rect({-h.x, -h.y}, {-h.x + 0.25f, h.y}, kSteel);
    // The whip starts 0.05 inside the base so that the two stay joined.
    art->Line({-h.x + 0.2f, 0}, {h.x - 0.05f, 0}, kBar, kSteelLit);
    Lamp(*art, {h.x - 0.05f, 0}, 0.12f, kRed);
    return art;
}

ArtRef V::Cabin() {
    auto art = Make("MoonCabin");
    const Vec2 h = kCabinSize * 0.5f;
    // An upright capsule: flat floor, straight sides, a domed roof.
    std::vector<Vec2> profile{{h.x * 0.8f, -h.y}, {h.x, -h.y * 0.6f}, {h.x, h.y * 0.1f}};
    // Starts at 1 because i = 0 would repeat the last point of the straight side. The dome rises
    // from 0.1 h.y by 0.9 h.y, so i = 8 ends at the picture's top edge.
    for (int i = 1; i <= 8; ++i) {
        const float a = 1.5708f * static_cast<float>(i) / 8;
        profile.push_back(
            {std::max(0.001f, h.x * std::cos(a)), h.y * 0.1f + h.y * 0.9f * std::sin(a)});
    }
    RoundHull(*art, profile, kWhite);
    // Its hatch and two windows, and a band of the yard's orange.
    art->Rect({-h.x, -h.y * 0.55f}, {h.x, -h.y * 0.4f}, Color::Hex(0xf28a1e));
    // The hatch is drawn after the orange band and interrupts it. The band itself can be a plain
    // full-width rectangle because it lies where the sides are straight.
    Block(*art, {-h.x * 0.45f, -h.y * 0.05f}, {0.6f, 0.9f}, kSteelLit, kSteel);
    for (const float x : {h.x * 0.2f, h.x * 0.62f}) {
        art->Circle({x, h.y * 0.3f}, 0.2f, kSteelDark);
        art->Circle({x, h.y * 0.3f}, 0.15f, Color::Hex(0x9fd8ff), Color::Hex(0x2a5d8f));
    }
    return art;
}

ArtRef V::Dish() {
    auto art = Make("MoonDish");
    const Vec2 h = kDishSize * 0.5f;
    art->Polygon({{-h.x, h.y}, {h.x, h.y}, {h.x * 0.45f, -h.y * 0.2f}, {-h.x * 0.45f, -h.y * 0.2f}},
                 kWhite);
    art->Rect({-0.05f, -h.y}, {0.05f, -h.y * 0.2f}, kSteel);
    return art;
}

ArtRef V::Solar() {
    auto art = Make("MoonSolar");
    const Vec2 h = kSolarSize * 0.5f;
    art->Rect(h * -1.0f, h, kSteelLit);
    Block(*art, {}, kSolarSize - Vec2{0.06f, 0.06f}, Color::Hex(0x3266c8), kCells);
    // Three dividers make four cells, at x = -0.4, 0 and 0.4; 0 and 4 are left out as they would
    // fall on the frame.
    for (int i = 1; i < 4; ++i) {
        const float x = -h.x + kSolarSize.x * static_cast<float>(i) / 4;
        art->Line({x, -h.y}, {x, h.y}, kBar * 0.8f, kSteelLit.WithAlpha(0.8f));
    }
    return art;
}

ArtRef V::DockingBox() {
    auto art = Make("MoonDockingBox");
    const Vec2 h = kDockingBoxSize * 0.5f;
    art->Rect(h * -1.0f, h, Kit::kHazardBlack);
    Kit::HazardStripe(*art, {-h.x, h.y - 0.22f}, {h.x, h.y});
    Kit::HazardStripe(*art, {-h.x, -h.y}, {h.x, -h.y + 0.22f});
    // Stops short of both stripes, 0.275 against 0.33 from the centre, so a thin black line parts
    // them from the target.
    Block(*art, {}, {kDockingBoxSize.x - 0.3f, kDockingBoxSize.y - 0.55f}, Color::Hex(0x2b3038),
          Color::Hex(0x14171b));
    Lamp(*art, {0, 0}, 0.28f, kGreen);
    for (const float x : {-h.x + 0.22f, h.x - 0.22f}) Lamp(*art, {x, 0}, 0.12f, kRed);
    return art;
}

ArtRef V::Arm() {
    auto art = Make("MoonArm");
    const Vec2 h = kArmSize * 0.5f;
    Block(*art, {-h.x * 0.25f, 0}, {kArmSize.x * 0.75f, kArmSize.y}, kCrane, Color::Hex(0xb9860f));
    // The inner section begins at x = 0.765, before the boom's end at 0.85, and is drawn over it
    // so that no gap opens between them.
    art->Rect({h.x * 0.45f, -h.y * 0.6f}, {h.x, h.y * 0.6f}, Color::Hex(0xd9dee4), kSteel);
    Kit::HazardStripe(*art, {-h.x, -h.y}, {-h.x + 0.4f, h.y});
    art->Circle({-h.x + 0.2f, 0}, 0.12f, kSteelDark);
    return art;
}

ArtRef V::Hook() {
    auto art = Make("MoonHook");
    const Vec2 h = kHookSize * 0.5f;
    art->Line({0, h.y}, {0, -h.y * 0.1f}, kBar, kSteelDark);
    // Covers the cable's lower end; the hook below likewise starts inside the block.
    Block(*art, {0, -h.y * 0.35f}, {0.36f, 0.3f}, kCrane, Color::Hex(0xb9860f));
    art->Line({0, -h.y * 0.5f}, {0.1f, -h.y}, 0.07f, kSteel);
    return art;
}

ArtRef V::Sign() {
    auto art = Make("MoonSign");
    const Vec2 h = kSignSize * 0.5f;
    Kit::HazardStripe(*art, h * -1.0f, h);
    Block(*art, {}, kSignSize - Vec2{0.16f, 0.16f}, Color::Hex(0x2b3038), Color::Hex(0x1b1f25));
    art->Circle({0, 0}, 0.13f, Color::Hex(0xd7dde3));
    // A plate-coloured disc set off to the right bites into the light one and leaves a crescent,
    // thickest on the left at about 0.07. Where it overhangs the light disc it blends into the
    // dark plate.
    art->Circle({0.05f, 0.02f}, 0.11f, Color::Hex(0x1b1f25));
    return art;
}

}  // namespace oy
