#include "scenes/art/status/StatusPageArt.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

// Hull whites and steel greys of the station, as in the build site's parts.
constexpr Color kHullLight = Color::Hex(0xf1f4f8);
constexpr Color kHullShade = Color::Hex(0xaeb8c6);
constexpr Color kSteel = Color::Hex(0xc9d2dd);
constexpr Color kSteelDark = Color::Hex(0x7d8896);
constexpr Color kWindow = Color::Hex(0x1d3557);
constexpr Color kWindowRim = Color::Hex(0x9fd3ff);
constexpr Color kPanelBlue = Color::Hex(0x2f6fd0);
constexpr Color kPanelDeep = Color::Hex(0x1a4a9c);
constexpr Color kPanelGrid = Color::Hex(0x9cc8ff);
constexpr Color kGold = Color::Hex(0xf0b429);
constexpr Color kGoldDeep = Color::Hex(0xb7791f);
constexpr Color kBeacon = Color::Hex(0xff4d4d);

// The eight modules' bands: the station's crews paint each module its own colour.
constexpr std::array<Color, StatusPageArt::kStationModules> kModuleBands{
    Color::Hex(0xff8c1a), Color::Hex(0x3fd17a), Color::Hex(0x7fd6ff), Color::Hex(0xd9542b),
    Color::Hex(0x9b7bff), Color::Hex(0xf2c230), Color::Hex(0x2fb5a8), Color::Hex(0xff6fa8)};

const PartsKit::TrussStyle kStationTruss{3, 1.6f, kSteel, kSteelDark, false, true};

// Where module `index` stands: four above the outside mount and four under it, two on each
// side of the inside mount. `up` is +1 above and -1 under.
struct ModulePlace {
    float x;
    float up;
};
ModulePlace PlaceOf(int index) {
    constexpr std::array<float, 4> kX{-185, -115, 115, 185};
    return {kX[static_cast<std::size_t>(index % 4)], index < 4 ? 1.0f : -1.0f};
}
constexpr float kModuleWidth = 44;
constexpr float kModuleNear = 36;  // the module's end towards the mount, from the mount's axis
constexpr float kModuleFar = 98;
constexpr float kMastTop = 136;

// A rounded box from lo to hi (corners cut in four steps), coloured top to bottom.
void RoundedBox(Art& art, Vec2 lo, Vec2 hi, float radius, Color top, Color bottom) {
    std::vector<ArtVertex> outline;
    const auto colorAt = [&](float y) {
        const float t = (y - lo.y) / (hi.y - lo.y);
        return bottom.Lerp(top, t);
    };
    const Vec2 centres[4] = {{hi.x - radius, hi.y - radius},
                             {lo.x + radius, hi.y - radius},
                             {lo.x + radius, lo.y + radius},
                             {hi.x - radius, lo.y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        const float from = 90.0f * static_cast<float>(corner);
        for (const Vec2& p : PartsKit::Arc(centres[corner], radius, from, from + 90, 4)) {
            outline.push_back({p, colorAt(p.y)});
        }
    }
    art.Polygon(std::move(outline));
}

std::shared_ptr<Art> NewArt(std::string name) {
    auto art = std::make_shared<Art>(std::move(name));
    art->SetPixelsPerUnit(2);  // sharp on high-density screens; the page is under 600 units
    return art;
}

// A solar panel from lo to hi: deep blue cells with a light grid and a steel frame.
void SolarPanel(Art& art, Vec2 lo, Vec2 hi, int columns, int rows) {
    art.Rect({lo.x - 1.5f, lo.y - 1.5f}, {hi.x + 1.5f, hi.y + 1.5f}, kSteelDark);
    art.Rect(lo, hi, kPanelBlue, kPanelDeep);
    for (int c = 1; c < columns; ++c) {
        const float x = lo.x + (hi.x - lo.x) * static_cast<float>(c) / static_cast<float>(columns);
        art.Line({x, lo.y}, {x, hi.y}, 0.9f, kPanelGrid);
    }
    for (int r = 1; r < rows; ++r) {
        const float y = lo.y + (hi.y - lo.y) * static_cast<float>(r) / static_cast<float>(rows);
        art.Line({lo.x, y}, {hi.x, y}, 0.9f, kPanelGrid);
    }
}

// A round window with a light rim.
void Window(Art& art, Vec2 at, float radius) {
    art.Circle(at, radius + 1.6f, kWindowRim);
    art.Circle(at, radius, Color::Hex(0x3a6ea5), kWindow);
}

}  // namespace

// ---- Station page -----------------------------------------------------------------------------

ArtRef StatusPageArt::OutsideMount() {
    auto art = NewArt("StatusOutsideMount");
    PartsKit::Truss(*art, {-236, 0}, {236, 0}, 18, 14, kStationTruss);
    return art;
}

ArtRef StatusPageArt::InsideMount() {
    auto art = NewArt("StatusInsideMount");
    PartsKit::Truss(*art, {0, -156}, {0, 156}, 18, 9, kStationTruss);
    // The hub where the two mounts cross, with a docking port's lamp.
    art->Circle({0, 0}, 24, kHullLight, kHullShade);
    art->Circle({0, 0}, 15, kSteel, kSteelDark);
    art->Circle({0, 0}, 6, kWindowRim, kWindow);
    return art;
}

ArtRef StatusPageArt::StationModule(int index) {
    auto art = NewArt("StatusModule" + std::to_string(index));
    const ModulePlace place = PlaceOf(index);
    const float near = kModuleNear * place.up, far = kModuleFar * place.up;
    const Vec2 lo{place.x - kModuleWidth / 2, near < far ? near : far};
    const Vec2 hi{place.x + kModuleWidth / 2, near < far ? far : near};
    RoundedBox(*art, lo, hi, 12, kHullLight, kHullShade);
    // A band of the module's colour across the middle, two windows either side of it.
    const float mid = (lo.y + hi.y) / 2;
    const Color band = kModuleBands[static_cast<std::size_t>(index)];
    art->Rect({lo.x + 0.5f, mid - 5}, {hi.x - 0.5f, mid + 5}, band, PartsKit::Shade(band, 0.75f));
    Window(*art, {place.x, mid + 17}, 5.5f);
    Window(*art, {place.x, mid - 17}, 5.5f);
    // Seams of the hull's rings.
    art->Line({lo.x + 3, lo.y + 8}, {hi.x - 3, lo.y + 8}, 1, kHullShade);
    art->Line({lo.x + 3, hi.y - 8}, {hi.x - 3, hi.y - 8}, 1, kHullShade);
    return art;
}

ArtRef StatusPageArt::StationJoint(int index) {
    auto art = NewArt("StatusJoint" + std::to_string(index));
    const ModulePlace place = PlaceOf(index);
    // A short collar from the mount's chord into the module's end.
    const float from = 8 * place.up, to = (kModuleNear + 3) * place.up;
    art->Rect({place.x - 9, from < to ? from : to}, {place.x + 9, from < to ? to : from}, kSteel,
              kSteelDark);
    const float ring = (kModuleNear - 8) * place.up;
    art->Rect({place.x - 12, ring - 3}, {place.x + 12, ring + 3}, kSteelDark);
    return art;
}

ArtRef StatusPageArt::StationMast(int index) {
    auto art = NewArt("StatusMast" + std::to_string(index));
    const ModulePlace place = PlaceOf(index);
    const float base = (kModuleFar - 2) * place.up, top = kMastTop * place.up;
    art->Line({place.x, base}, {place.x, top}, 2.6f, kSteel);
    // A cross bar and a beacon at the tip.
    const float bar = (kModuleFar + 18) * place.up;
    art->Line({place.x - 9, bar}, {place.x + 9, bar}, 2, kSteel);
    art->Glow({place.x, top}, 9, kBeacon.WithAlpha(0.5f));
    art->Circle({place.x, top}, 3.5f, Color::White(), kBeacon);
    return art;
}

ArtRef StatusPageArt::FuelPod() {
    auto art = NewArt("StatusFuelPod");
    RoundedBox(*art, {-298, -22}, {-230, 22}, 18, Color::Hex(0xffb347), Color::Hex(0xd9742b));
    for (float x : {-276.0f, -252.0f}) art->Line({x, -20}, {x, 20}, 1.4f, Color::Hex(0xa85a1f));
    art->Rect({-292, -4}, {-236, 4}, Color::Hex(0x23262b, 0.35f));
    return art;
}

ArtRef StatusPageArt::StorePod() {
    auto art = NewArt("StatusStorePod");
    RoundedBox(*art, {230, -26}, {298, 26}, 6, kHullLight, kHullShade);
    PartsKit::HazardStripe(*art, {234, -24}, {294, -14});
    // The cargo door with its handle.
    art->Rect({246, -10}, {282, 20}, kSteel, kSteelDark);
    art->Line({264, -6}, {264, 16}, 1.2f, kHullShade);
    art->Circle({276, 5}, 2.2f, kSteelDark);
    return art;
}

ArtRef StatusPageArt::MainSolar() {
    auto art = NewArt("StatusMainSolar");
    for (float up : {1.0f, -1.0f}) {
        // A yoke on the inside mount's end holding a wide wing.
        art->Line({0, 150 * up}, {0, 166 * up}, 4, kSteelDark);
        const float near = 158 * up, far = 190 * up;
        SolarPanel(*art, {-100, near < far ? near : far}, {100, near < far ? far : near}, 10, 2);
    }
    return art;
}

ArtRef StatusPageArt::CentreSolar() {
    auto art = NewArt("StatusCentreSolar");
    for (float side : {1.0f, -1.0f}) {
        for (float up : {1.0f, -1.0f}) {
            const float x0 = 18 * side, x1 = 72 * side;
            const float y0 = 42 * up, y1 = 124 * up;
            art->Line({9 * side, (y0 + y1) / 2}, {x0, (y0 + y1) / 2}, 3, kSteelDark);
            SolarPanel(*art, {x0 < x1 ? x0 : x1, y0 < y1 ? y0 : y1},
                       {x0 < x1 ? x1 : x0, y0 < y1 ? y1 : y0}, 2, 4);
        }
    }
    return art;
}

// ---- Moonlander page --------------------------------------------------------------------------

namespace {

void LanderLegs(Art& art) {
    for (float side : {1.0f, -1.0f}) {
        // The outer leg with its footpad, and the inner one seen behind the body.
        art.Line({70 * side, -50}, {128 * side, -150}, 6, kSteel);
        art.Line({40 * side, -72}, {112 * side, -128}, 3.4f, kSteelDark);
        art.Line({128 * side, -150}, {128 * side, -158}, 4, kSteel);
        art.Polygon({{{110 * side, -166}, kSteelDark},
                     {{146 * side, -166}, kSteelDark},
                     {{140 * side, -156}, kSteel},
                     {{116 * side, -156}, kSteel}});
        art.Line({36 * side, -56}, {64 * side, -150}, 4, kSteelDark);
        art.Polygon({{{50 * side, -160}, kSteelDark},
                     {{78 * side, -160}, kSteelDark},
                     {{74 * side, -152}, kSteel},
                     {{54 * side, -152}, kSteel}});
    }
}

void LanderDescentStage(Art& art) {
    art.Polygon({{{-84, -30}, kGold},
                 {{-66, -12}, kGold},
                 {{66, -12}, kGold},
                 {{84, -30}, kGold},
                 {{84, -70}, kGoldDeep},
                 {{66, -86}, kGoldDeep},
                 {{-66, -86}, kGoldDeep},
                 {{-84, -70}, kGoldDeep}});
    // Creases of the foil.
    for (float x : {-44.0f, 0.0f, 44.0f}) art.Line({x, -16}, {x - 6, -82}, 1.2f, kGoldDeep);
}

void LanderEngineAndTanks(Art& art) {
    art.Polygon({{{-20, -86}, kSteelDark},
                 {{20, -86}, kSteelDark},
                 {{34, -120}, Color::Hex(0x4a525e)},
                 {{-34, -120}, Color::Hex(0x4a525e)}});
    art.Line({-34, -120}, {34, -120}, 2.5f, kSteel);
    for (float x : {-46.0f, 46.0f}) {
        art.Circle({x, -48}, 19, kHullLight, kSteelDark);
        art.Circle({x - 5, -42}, 5, Color::White().WithAlpha(0.7f));
    }
}

void LanderCabin(Art& art) {
    art.Polygon({{{-70, -12}, kHullShade},
                 {{-76, 30}, kHullLight},
                 {{-44, 76}, kHullLight},
                 {{44, 76}, kHullLight},
                 {{76, 30}, kHullLight},
                 {{70, -12}, kHullShade}});
    // Two triangular windows and the hatch.
    art.Polygon({{-58, 32}, {-30, 32}, {-30, 58}}, kWindow);
    art.Polygon({{58, 32}, {30, 32}, {30, 58}}, kWindow);
    art.Rect({-16, -8}, {16, 30}, kSteel, kSteelDark);
    art.Line({-70, 8}, {70, 8}, 1.2f, kHullShade);
}

void LanderFittings(Art& art) {
    // The docking hatch on the top, a dish on a stem, a whip antenna and two thruster quads.
    art.Rect({-20, 74}, {20, 96}, kSteel, kSteelDark);
    art.Rect({-26, 94}, {26, 100}, kSteelDark);
    art.Line({48, 72}, {64, 118}, 2.4f, kSteel);
    art.Polygon({{{44, 128}, kHullLight}, {{86, 112}, kHullShade}, {{70, 140}, kHullLight}});
    art.Line({-50, 74}, {-80, 150}, 1.6f, kSteel);
    art.Circle({-80, 150}, 2.5f, kBeacon);
    for (float side : {1.0f, -1.0f}) {
        const Vec2 at{84 * side, 36};
        art.Rect({at.x - 6, at.y - 6}, {at.x + 6, at.y + 6}, kSteelDark);
        art.Line({at.x, at.y + 6}, {at.x, at.y + 14}, 3, kSteel);
        art.Line({at.x, at.y - 6}, {at.x, at.y - 14}, 3, kSteel);
        art.Line({at.x + 6 * side, at.y}, {at.x + 14 * side, at.y}, 3, kSteel);
    }
}

}  // namespace

ArtRef StatusPageArt::LanderStage(int stage) {
    using Painter = void (*)(Art&);
    constexpr Painter kStages[kLanderStages] = {LanderLegs, LanderDescentStage,
                                                LanderEngineAndTanks, LanderCabin, LanderFittings};
    auto art = NewArt("StatusLander" + std::to_string(stage));
    if (stage >= 1 && stage <= kLanderStages) kStages[stage - 1](*art);
    return art;
}

// ---- Board icons ------------------------------------------------------------------------------

ArtRef StatusPageArt::CheckBox(bool checked) {
    auto art = NewArt(checked ? "CheckBoxChecked" : "CheckBoxUnchecked");
    RoundedBox(*art, {-20, -20}, {20, 20}, 7, Color::Hex(0x9fd3ff), Color::Hex(0x6fb4ff));
    if (checked) {
        RoundedBox(*art, {-17, -17}, {17, 17}, 5, Color::Hex(0x3fd17a), Color::Hex(0x1f9d55));
        art->Line({-10, 0}, {-3, -8}, 5, Color::White());
        art->Line({-3, -8}, {11, 10}, 5, Color::White());
    } else {
        RoundedBox(*art, {-17, -17}, {17, 17}, 5, Color::Hex(0x0c1a33), Color::Hex(0x14284a));
    }
    return art;
}

}  // namespace oy
