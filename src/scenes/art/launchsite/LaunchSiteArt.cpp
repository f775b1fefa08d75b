#include "scenes/art/launchsite/LaunchSiteArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"
#include "scenes/art/kit/Scatter.hpp"

namespace oy {
namespace {

using Kit = PartsKit;

constexpr Color kTowerRed = Color::Hex(0xd2402a);
constexpr Color kTowerDark = Color::Hex(0x962818);
constexpr Color kTowerLit = Color::Hex(0xf06a48);
constexpr Color kArmGrey = Color::Hex(0x8a929e);
constexpr Color kArmDark = Color::Hex(0x5f6771);
constexpr Color kArmLit = Color::Hex(0xb4bcc7);
constexpr Color kSteel = Color::Hex(0x3b4250);
constexpr Color kSteelDark = Color::Hex(0x272c34);
constexpr Color kSteelLit = Color::Hex(0x687180);
constexpr Color kConcreteTop = Color::Hex(0xd6dce3);
constexpr Color kConcrete = Color::Hex(0xa3acb7);
constexpr Color kConcreteFace = Color::Hex(0x8a939e);
constexpr Color kConcreteDeep = Color::Hex(0x5d6570);
constexpr Color kTrench = Color::Hex(0x14171b);
constexpr Color kWhite = Color::Hex(0xf1f4f8);
constexpr Color kWhiteShade = Color::Hex(0xc9d1dc);
constexpr Color kGlass = Color::Hex(0x8fe3ff);
constexpr Color kGlassDeep = Color::Hex(0x3f9fd0);
constexpr Color kYellow = Color::Hex(0xf5b800);
constexpr Color kYellowShade = Color::Hex(0xc98c00);
constexpr Color kOrange = Color::Hex(0xf28a1e);

// ---- The pad -----------------------------------------------------------------------------------

constexpr float kDeck = LaunchSiteArt::kDeckY;
// The mount stands on the pylons (or the transporter's bed) this high above the deck, its top
// under the rocket's nozzles at y = 0.
constexpr float kMountBottom = kDeck + LaunchSiteArt::kBedTop;
constexpr float kMountHeight = -kMountBottom;

// The launch mount, its top at `top`: a steel table on two legs, open between them where the
// flame goes down.
void Mount(Art& art, float top) {
    const float w = LaunchSiteArt::kMountHalfWidth, bottom = top - kMountHeight;
    for (float s : {-1.0f, 1.0f}) {
        // A leg, lit from the left, with its diagonal brace.
        art.Polygon({{{s * 1.02f, bottom}, s < 0 ? kSteelLit : kSteel},
                     {{s * w, bottom}, s < 0 ? kSteelLit : kSteel},
                     {{s * w, top - 0.2f}, kSteelDark},
                     {{s * 0.9f, top - 0.2f}, kSteelDark}});
        art.Line({s * 1.12f, bottom + 0.06f}, {s * (w - 0.08f), top - 0.26f}, 0.05f, kSteelDark);
        art.Line({s * (w - 0.08f), bottom + 0.06f}, {s * 1.12f, top - 0.26f}, 0.05f, kSteelDark);
        art.Rect({s * 1.0f, bottom}, {s * w, bottom + 0.06f}, kSteelDark);
    }
    // The table: a girder with the dark mouth of the flame hole, a lit top edge and rivets.
    art.Rect({-w, top - 0.24f}, {w, top}, kSteelLit, kSteel);
    art.Rect({-0.7f, top - 0.2f}, {0.7f, top - 0.05f}, kSteelDark, Color::Hex(0x15181d));
    art.Rect({-w, top - 0.04f}, {w, top}, Color::Hex(0x9aa3ae));
    for (float x = -w + 0.12f; x < w; x += 0.26f) {
        if (std::fabs(x) > 0.74f) art.Circle({x, top - 0.14f}, 0.025f, Color::Hex(0x8a939f));
    }
}

// The concrete pad on the apron with the flame trench in its middle between the two pylons the
// mount stands on, and the mount itself if asked for.
void PadBase(Art& art, bool withMount) {
    const float d = kDeck, depth = 1.1f, half = 3.7f;
    // The block below the deck, and the deck slab.
    art.Polygon({{{-half - 0.2f, d - depth}, kConcreteDeep},
                 {{half + 0.2f, d - depth}, kConcreteDeep},
                 {{half, d - 0.24f}, kConcreteFace},
                 {{-half, d - 0.24f}, kConcreteFace}});
    art.Rect({-half - 0.1f, d - 0.27f}, {half + 0.1f, d}, kConcreteTop, kConcrete);
    Kit::HazardStripe(art, {-half + 0.2f, d - 0.5f}, {-1.15f, d - 0.36f});
    Kit::HazardStripe(art, {1.15f, d - 0.5f}, {half - 0.2f, d - 0.36f});
    // The flame trench: a dark mouth, steel lips and the deflector wedge in its depth.
    art.Polygon({{{-1.05f, d - depth}, kTrench},
                 {{1.05f, d - depth}, kTrench},
                 {{0.85f, d + 0.005f}, Color::Hex(0x262a30)},
                 {{-0.85f, d + 0.005f}, Color::Hex(0x262a30)}});
    art.Polygon({{-0.92f, d - depth}, {0.92f, d - depth}, {0, d - 0.55f}}, Color::Hex(0x353a42));
    art.Line({-0.55f, d - depth + 0.08f}, {0, d - 0.6f}, 0.04f, Color::Hex(0x555c66));
    for (float s : {-1.0f, 1.0f}) {
        art.Rect({s * 0.82f, d - 0.05f}, {s * 0.98f, d + 0.02f}, Color::Hex(0x7b838f));
        // A pylon up to the mount, concrete with a steel cap.
        art.Polygon({{{s * 0.98f, d}, kConcreteFace},
                     {{s * 1.62f, d}, kConcreteDeep},
                     {{s * 1.55f, kMountBottom - 0.08f}, kConcrete},
                     {{s * 1.05f, kMountBottom - 0.08f}, kConcreteTop}});
        art.Rect({s * 1.0f, kMountBottom - 0.1f}, {s * 1.6f, kMountBottom}, kSteelLit, kSteel);
        // The water deluge pipe along the deck, and the pad's corner lights.
        art.Rect({s * 1.62f, d + 0.02f}, {s * (half - 0.4f), d + 0.11f}, Color::Hex(0xc3cad3),
                 Color::Hex(0x8a939e));
        Kit::WarningLight(art, {s * (half - 0.25f), d + 0.1f}, 0.32f);
    }
    if (withMount) Mount(art, 0);
}

// ---- The transporter ---------------------------------------------------------------------------

// A wheel well: the dark arch in the chassis behind a wheel, cut off under the bed.
void WheelWell(Art& art, Vec2 hub, float radius, float ceiling) {
    std::vector<Vec2> arch;
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi * static_cast<float>(i) / 12;
        arch.push_back(
            {hub.x + radius * std::cos(a), std::min(ceiling, hub.y + radius * std::sin(a))});
    }
    arch.push_back({hub.x - radius, hub.y - 0.2f});
    arch.push_back({hub.x + radius, hub.y - 0.2f});
    art.Polygon(arch, Color::Hex(0x1a1d21));
}

}  // namespace

ArtRef LaunchSiteArt::ServiceTower() {
    auto art = std::make_shared<Art>("LaunchServiceTower");
    const float half = kTowerHalfWidth, height = kTowerTop - kDeckY, leg = 0.2f;
    const int storeys = 13;
    const float storey = height / storeys;

    // Inside: the lift's guide rails and the fuel and oxidiser lines up the right side.
    for (float x : {-0.12f, 0.12f}) art->Line({x, 0.3f}, {x, height}, 0.04f, Color::Hex(0x4a525e));
    art->Rect({0.2f, 0.25f}, {0.29f, height - 1.6f}, Color::Hex(0xe3e8ee), Color::Hex(0xaab3be));
    art->Rect({0.32f, 0.25f}, {0.39f, height - 3.8f}, Color::Hex(0x9aa3ae), Color::Hex(0x6d7580));
    // The lattice between the legs: a cross in every storey, a lit girder between storeys.
    const Kit::TrussStyle lattice{0, 0.065f, kTowerRed, kTowerDark, true, false};
    Kit::Truss(*art, {0, 0}, {0, height}, 2 * half - leg, storeys, lattice);
    for (int i = 1; i < storeys; ++i) {
        const float y = storey * static_cast<float>(i);
        art->Rect({-half, y - 0.05f}, {half, y + 0.05f}, kTowerLit, kTowerRed);
    }
    // Grating platforms every third storey, with a yellow toe board.
    for (int i = 3; i < storeys; i += 3) {
        const float y = storey * static_cast<float>(i);
        art->Rect({-half, y + 0.05f}, {half, y + 0.14f}, Color::Hex(0x7d8590),
                  Color::Hex(0x5f6771));
        art->Rect({-half + leg, y + 0.14f}, {half - leg, y + 0.2f}, Kit::kHazardYellow);
    }
    // The lift cage, part way up.
    const float cage = storey * 7 + 0.12f;
    art->Rect({-0.28f, cage}, {0.28f, cage + 0.78f}, Color::Hex(0x6b7380), Color::Hex(0x474e58));
    art->Rect({-0.2f, cage + 0.38f}, {0.2f, cage + 0.66f}, kGlass, kGlassDeep);
    art->Rect({-0.28f, cage}, {0.28f, cage + 0.06f}, Kit::kHazardYellow);
    // The legs: square steel, the lit face to the left, on concrete footings.
    for (float s : {-1.0f, 1.0f}) {
        const float outer = s * half, inner = s * (half - leg);
        art->Polygon({{{std::min(outer, inner), 0}, kTowerLit},
                      {{std::max(outer, inner), 0}, kTowerDark},
                      {{std::max(outer, inner), height + 0.05f}, kTowerDark},
                      {{std::min(outer, inner), height + 0.05f}, kTowerLit}});
        art->Line({s * (half - leg * 0.5f), 0.1f}, {s * (half - leg * 0.5f), height}, 0.035f,
                  Kit::Shade(kTowerRed, 0.85f));
        art->Rect({s * half, 0}, {s * (half - leg - 0.08f), 0.32f}, kConcreteTop, kConcreteFace);
    }
    // Floodlights aimed at the rocket.
    for (int i : {4, 10}) {
        const Vec2 lamp{half - 0.36f, storey * static_cast<float>(i) - 0.22f};
        art->Rect(lamp - Vec2{0.1f, 0.08f}, lamp + Vec2{0.08f, 0.08f}, kSteelDark);
        art->Glow(lamp + Vec2{0.04f, 0}, 0.3f, Color::Hex(0xfff4c8, 0.55f));
        art->Circle(lamp + Vec2{0.04f, 0}, 0.05f, Color::Hex(0xfffbe8), Color::Hex(0xffe9a0));
    }

    // The top: a deck, the crew hut with its window, the lightning mast and its warning lights.
    art->Rect({-half, height}, {half, height + 0.22f}, Color::Hex(0x8a929e), Color::Hex(0x5f6771));
    art->Rect({-half, height + 0.22f}, {half, height + 0.26f}, Kit::kHazardYellow);
    art->Rect({-0.45f, height + 0.25f}, {0.45f, height + 0.95f}, kWhite, kWhiteShade);
    art->Rect({-0.5f, height + 0.92f}, {0.5f, height + 1.02f}, Color::Hex(0x8a929e));
    art->Rect({-0.36f, height + 0.5f}, {0.08f, height + 0.78f}, kGlass, kGlassDeep);
    art->Rect({0.15f, height + 0.25f}, {0.37f, height + 0.7f}, Color::Hex(0x8a939f));
    const float mastTop = height + 2.35f;
    art->Line({0, height + 1.0f}, {0, mastTop}, 0.08f, Color::Hex(0x9aa2ad));
    art->Line({-0.18f, height + 1.02f}, {0, height + 1.8f}, 0.035f, Color::Hex(0x9aa2ad));
    art->Line({0.18f, height + 1.02f}, {0, height + 1.8f}, 0.035f, Color::Hex(0x9aa2ad));
    Kit::WarningLight(*art, {0, mastTop}, 0.55f);
    for (float s : {-1.0f, 1.0f})
        Kit::WarningLight(*art, {s * (half - 0.13f), height + 0.34f}, 0.13f);
    return art;
}

ArtRef LaunchSiteArt::FuelArm(float head) {
    auto art = std::make_shared<Art>("LaunchFuelArm");
    const float l = kArmLength, h = 0.12f;
    head = std::max(0.0f, head);
    // The truss with a walkway plate on top.
    Kit::Truss(*art, {-l, 0}, {0, 0}, 2 * h, 8, {0.06f, 0.035f, kArmGrey, kArmDark, false, true});
    art->Rect({-l, h - 0.03f}, {0, h + 0.02f}, kArmLit, kArmGrey);
    // The hinge at the tower's end.
    art->Rect({-l, -h - 0.02f}, {-l + 0.16f, h + 0.02f}, kSteel);
    art->Circle({-l + 0.08f, 0}, 0.05f, kSteelLit, kSteelLit);
    // The coupler head: a short boom and the plate that meets the hull, striped in yellow.
    const float plate = std::min(0.1f, head);
    if (head > plate) {
        art->Rect({-0.02f, -0.06f}, {head - plate + 0.01f, 0.06f}, kArmLit, kArmDark);
    }
    art->Rect({-0.06f, -0.1f}, {0.04f, 0.1f}, kSteel);
    if (plate > 0) {
        art->Rect({head - plate, -0.14f}, {head, 0.14f}, kSteel, kSteelDark);
        art->Rect({head - plate, -0.14f}, {head - plate + 0.035f, 0.14f}, Kit::kHazardYellow);
    }
    // The fuel hose: clipped under the truss, sagging between its hangers, into the coupler.
    const float hangers[] = {-l + 0.2f, -1.9f, -1.0f, -0.15f}, hose = -h - 0.025f;
    for (float x : hangers) art->Line({x, -h}, {x, hose}, 0.03f, kArmDark);
    for (std::size_t i = 1; i < std::size(hangers); ++i) {
        Kit::Hose(*art, {hangers[i - 1], hose}, {hangers[i], hose}, 0.025f, 0.06f);
    }
    Kit::Hose(*art, {hangers[std::size(hangers) - 1], hose}, {head - plate, -0.04f}, 0.015f, 0.06f);
    return art;
}

ArtRef LaunchSiteArt::AstronautWalkway(float head) {
    auto art = std::make_shared<Art>("LaunchAstronautWalkway");
    const float l = kArmLength, floor = -0.16f, roof = 0.3f;
    head = std::max(0.0f, head);
    // The truss it rides on.
    Kit::Truss(*art, {-l, -0.27f}, {0, -0.27f}, 0.16f, 8,
               {0.045f, 0.03f, kArmGrey, kArmDark, false, true});
    // The tube: white, rounded at the roof, a grey floor band and an orange stripe.
    art->Polygon({{{-l, floor}, kWhiteShade},
                  {{0, floor}, kWhiteShade},
                  {{0, roof - 0.06f}, kWhite},
                  {{-0.06f, roof}, kWhite},
                  {{-l + 0.06f, roof}, kWhite},
                  {{-l, roof - 0.06f}, kWhite}});
    art->Rect({-l, floor - 0.02f}, {0, floor + 0.06f}, Color::Hex(0x8a929e), Color::Hex(0x6b7380));
    art->Rect({-l, floor + 0.08f}, {0, floor + 0.12f}, kOrange);
    // Its frames, with a window between each pair.
    for (float x = -l + 0.02f; x < 0; x += 0.4f) {
        art->Rect({x, floor}, {x + 0.04f, roof - 0.01f}, Color::Hex(0xd9dfe7));
        if (x + 0.36f < 0) {
            art->Rect({x + 0.1f, 0.04f}, {x + 0.3f, 0.22f}, kGlass, kGlassDeep);
            art->Rect({x + 0.12f, 0.17f}, {x + 0.2f, 0.2f}, Color::White().WithAlpha(0.6f));
        }
    }
    // The soft seal: a dark bellows that closes round the hatch, with a rubber lip.
    if (head > 0) {
        const int folds = std::max(2, static_cast<int>(head / 0.05f));
        const float fold = head / static_cast<float>(folds);
        for (int i = 0; i < folds; ++i) {
            const float x = fold * static_cast<float>(i);
            art->Rect({x - 0.005f, floor - 0.05f}, {x + fold, roof + 0.04f},
                      Kit::Shade(Color::Hex(0x4a525e), i % 2 ? 0.75f : 1.0f));
        }
        art->Rect({head - 0.04f, floor - 0.06f}, {head, roof + 0.05f}, Color::Hex(0x16191d));
    }
    return art;
}

ArtRef LaunchSiteArt::TopWalkway(float head) {
    auto art = std::make_shared<Art>("LaunchTopWalkway");
    const float l = kArmLength, deck = -0.08f, rail = 0.15f;
    head = std::max(0.0f, head);
    // The deck girder with lightening holes, and the bridge plate that folds onto the rocket.
    art->Rect({-l, -0.175f}, {0, deck}, kArmGrey, kArmDark);
    for (float x = -l + 0.2f; x < -0.1f; x += 0.3f) {
        art->Circle({x, -0.13f}, 0.025f, Color::Hex(0x3b4250), Color::Hex(0x3b4250));
    }
    art->Rect({-l, deck}, {head, deck + 0.03f}, kArmLit);
    if (head > 0) art->Rect({head - 0.03f, deck - 0.03f}, {head, deck + 0.03f}, Kit::kHazardYellow);
    // Safety railings: posts, a mid rail and a top rail.
    for (float x = -l + 0.03f; x < 0; x += 0.35f) {
        art->Line({x, deck}, {x, rail}, 0.03f, Kit::kHazardYellow);
    }
    art->Line({-l + 0.02f, rail}, {-0.02f, rail}, 0.035f, Kit::kHazardYellow);
    art->Line({-l + 0.02f, (deck + rail) * 0.5f}, {-0.02f, (deck + rail) * 0.5f}, 0.022f,
              Kit::Shade(Kit::kHazardYellow, 0.85f));
    return art;
}

ArtRef LaunchSiteArt::LaunchClamp(float reach) {
    auto art = std::make_shared<Art>("LaunchClamp");
    const float half = 0.175f, jaw = 0.14f;
    reach = std::max(0.45f, reach);
    // The hydraulic ram under the arm: a cylinder and its polished rod.
    art->Line({0.05f, -0.1f}, {reach * 0.55f, -0.075f}, 0.08f, kSteelDark);
    art->Line({reach * 0.5f, -0.075f}, {reach - jaw, -0.05f}, 0.035f, Color::Hex(0xd3d8de));
    // The arm, striped for danger along its top.
    art->Rect({0, -0.045f}, {reach - jaw + 0.02f, 0.1f}, kSteel, kSteelDark);
    Kit::HazardStripe(*art, {0.1f, 0.035f}, {reach - jaw - 0.02f, 0.095f});
    // The hinge block with its pin.
    art->Rect({-0.1f, -half}, {0.1f, half - 0.03f}, kSteelLit, kSteelDark);
    art->Circle({0, 0}, 0.06f, Color::Hex(0x8a939f), Color::Hex(0x59616d));
    // The jaw: a block with teeth above and below and the rubber pad that grips the hull.
    art->Rect({reach - jaw, -half}, {reach - 0.04f, half}, kSteelLit, kSteelDark);
    art->Polygon({{reach - 0.05f, half}, {reach, half - 0.02f}, {reach - 0.05f, half - 0.08f}},
                 kSteelLit);
    art->Polygon({{reach - 0.05f, -half}, {reach - 0.05f, -half + 0.08f}, {reach, -half + 0.02f}},
                 kSteelLit);
    art->Rect({reach - 0.045f, -0.09f}, {reach, 0.09f}, Color::Hex(0x15181c));
    return art;
}

ArtRef LaunchSiteArt::PadBaseWithMount() {
    auto art = std::make_shared<Art>("LaunchPadBaseWithMount");
    PadBase(*art, true);
    art->SetPixelsPerUnit(64);
    return art;
}

ArtRef LaunchSiteArt::PadBaseEmpty() {
    auto art = std::make_shared<Art>("LaunchPadBaseEmpty");
    PadBase(*art, false);
    art->SetPixelsPerUnit(64);
    return art;
}

ArtRef LaunchSiteArt::CarriedMount() {
    auto art = std::make_shared<Art>("LaunchCarriedMount");
    Mount(*art, 0);
    return art;
}

ArtRef LaunchSiteArt::TransporterChassis() {
    auto art = std::make_shared<Art>("LaunchTransporterChassis");
    const float floor = -kBedTop + 0.1f, bed = -0.09f;
    // The front end (to the left, where it drives to the pad) and the back end with the cab.
    const float front = -1.85f, back = 2.15f;
    // The body, bevelled at both ends.
    art->Polygon({{{front, floor + 0.06f}, kYellowShade},
                  {{front + 0.08f, floor}, kYellowShade},
                  {{back - 0.08f, floor}, kYellowShade},
                  {{back, floor + 0.06f}, kYellowShade},
                  {{back, bed}, kYellow},
                  {{front, bed}, kYellow}});
    // The wheel wells, then the bogie beam between them and the bed plate on top.
    for (float x : kWheelX) WheelWell(*art, {x, kWheelY}, kWheelRadius + 0.05f, bed);
    art->Rect({front + 0.1f, floor}, {back - 0.1f, floor + 0.07f}, Color::Hex(0x2b3038));
    art->Rect({front - 0.02f, bed}, {back + 0.02f, 0}, Color::Hex(0x6b7380), Color::Hex(0x4a525e));
    art->Rect({front - 0.02f, -0.015f}, {back + 0.02f, 0}, Color::Hex(0x9aa3ae));
    // Warning stripes, rubber bumpers and amber lamps at both ends.
    for (float end : {front, back}) {
        const float s = end < 0 ? -1.0f : 1.0f, inner = end - s * 0.3f;
        Kit::HazardStripe(*art, {std::min(inner, end), floor + 0.12f},
                          {std::max(inner, end), bed - 0.04f});
        art->Rect({end, floor + 0.1f}, {end + s * 0.07f, floor + 0.3f}, Color::Hex(0x1a1d21));
        art->Glow({end - s * 0.15f, bed - 0.02f}, 0.16f, Color::Hex(0xffb020, 0.7f));
        art->Circle({end - s * 0.15f, bed - 0.02f}, 0.035f, Color::Hex(0xffe6a0),
                    Color::Hex(0xffb020));
    }
    // A row of bolts along the frame.
    for (float x = front + 0.45f; x < back - 0.4f; x += 0.3f) {
        art->Circle({x, bed - 0.07f}, 0.02f, kYellowShade, kYellowShade);
    }
    // The driver's cab at the back, clear of the mount, with its beacon.
    const float cab0 = kMountHalfWidth + 0.08f, cab1 = back, roof = 0.62f;
    art->Polygon({{{cab0, 0}, kYellowShade},
                  {{cab1, 0}, kYellowShade},
                  {{cab1, roof - 0.14f}, kYellow},
                  {{cab1 - 0.12f, roof}, kYellow},
                  {{cab0, roof}, kYellow}});
    art->Polygon({{{cab0 + 0.07f, 0.26f}, kGlassDeep},
                  {{cab1 - 0.07f, 0.26f}, kGlassDeep},
                  {{cab1 - 0.07f, roof - 0.17f}, kGlass},
                  {{cab1 - 0.15f, roof - 0.07f}, kGlass},
                  {{cab0 + 0.07f, roof - 0.07f}, kGlass}});
    art->Line({cab0 + 0.14f, roof - 0.12f}, {cab0 + 0.22f, 0.33f}, 0.025f,
              Color::White().WithAlpha(0.6f));
    art->Rect({cab0, 0.1f}, {cab1, 0.17f}, Kit::kHazardBlack);
    art->Rect({cab0 + 0.1f, roof}, {cab0 + 0.2f, roof + 0.06f}, kSteelDark);
    art->Glow({cab0 + 0.15f, roof + 0.1f}, 0.22f, Color::Hex(0xffa020, 0.75f));
    art->Circle({cab0 + 0.15f, roof + 0.1f}, 0.045f, Color::Hex(0xffe6a0), Color::Hex(0xffa020));
    return art;
}

ArtRef LaunchSiteArt::TransporterWheel() {
    auto art = std::make_shared<Art>("LaunchTransporterWheel");
    const float r = kWheelRadius;
    // The tyre with its tread blocks.
    art->Circle({0, 0}, r, Color::Hex(0x33383f), Color::Hex(0x17191c));
    for (int i = 0; i < 14; ++i) {
        const Vec2 dir = Rotate({1, 0}, 360.0f * static_cast<float>(i) / 14);
        art->Line(dir * (r - 0.055f), dir * (r - 0.025f), 0.05f, Color::Hex(0x0f1113));
    }
    // The yellow rim, five spokes, the hub and its bolts; one red mark to see it turn.
    art->Circle({0, 0}, r * 0.64f, kYellow, kYellowShade);
    art->Circle({0, 0}, r * 0.5f, Color::Hex(0x2b3038), Color::Hex(0x1f2328));
    for (int i = 0; i < 5; ++i) {
        const Vec2 dir = Rotate({0, 1}, 72.0f * static_cast<float>(i));
        art->Line(dir * 0.05f, dir * (r * 0.56f), 0.05f, kYellowShade);
        art->Line(dir * 0.05f, dir * (r * 0.56f), 0.025f, kYellow);
    }
    art->Circle({0, 0}, 0.075f, Color::Hex(0xc3cad3), Color::Hex(0x7b838f));
    for (int i = 0; i < 5; ++i) {
        art->Circle(Rotate({0, 0.045f}, 36 + 72.0f * static_cast<float>(i)), 0.012f,
                    Color::Hex(0x3b4250), Color::Hex(0x3b4250));
    }
    art->Circle({0, r * 0.57f}, 0.025f, Color::Hex(0xd8392b), Color::Hex(0xd8392b));
    return art;
}

ArtRef LaunchSiteArt::Track() {
    auto art = std::make_shared<Art>("LaunchTrack");
    const float l = kTrackLength;
    // The ballast bed, strewn with stones.
    art->Rect({0, -0.26f}, {l, -0.04f}, Color::Hex(0x8d8881), Color::Hex(0x5f5b56));
    Scatter scatter(4021u);
    for (float x = 0.1f; x < l - 0.1f; x += 0.3f) {
        const float tone = scatter.Between(0.75f, 1.15f);
        art->Circle({x + scatter.Between(-0.05f, 0.05f), scatter.Between(-0.22f, -0.1f)},
                    scatter.Between(0.018f, 0.032f), Kit::Shade(Color::Hex(0xa29c93), tone),
                    Kit::Shade(Color::Hex(0x7a756e), tone));
    }
    // Concrete sleepers under the rail, and the rail's clips on them.
    for (float x = 0.3f; x < l - 0.2f; x += 0.6f) {
        art->Rect({x - 0.14f, -0.15f}, {x + 0.14f, -0.05f}, Color::Hex(0xb3b7bb),
                  Color::Hex(0x83878c));
        art->Rect({x - 0.05f, -0.07f}, {x + 0.05f, -0.04f}, Color::Hex(0x2b2f35));
    }
    // The rail: a dark web and foot under a polished head.
    art->Rect({0, -0.065f}, {l, -0.045f}, Color::Hex(0x4a4f57));
    art->Rect({0, -0.05f}, {l, -0.02f}, Color::Hex(0x5d626a));
    art->Rect({0, -0.025f}, {l, 0}, Color::Hex(0xdfe3e8), Color::Hex(0x8f959d));
    art->SetPixelsPerUnit(48);
    return art;
}

ArtRef LaunchSiteArt::ExhaustBillow() {
    auto art = std::make_shared<Art>("LaunchExhaustBillow");
    // The fire's light on the deck under everything.
    for (float x : {-1.5f, 0.0f, 1.5f}) art->Glow({x, 0.45f}, 1.4f, Color::Hex(0xff7a1e, 0.45f));
    // Smoke rolling out along the deck to both sides: low in the middle, where the flame comes
    // down, piling up higher where it slows down, thinning out at the ends. A row of puffs on
    // the deck and, where the cloud is tall, a row above it.
    struct Puff {
        Vec2 at;
        float r, fire;
    };
    std::vector<Puff> puffs;
    Scatter scatter(911u);
    for (float x = -4.4f; x <= 4.41f; x += 0.32f) {
        const float away = std::fabs(x);
        const float bulk = std::exp(-(away - 2.9f) * (away - 2.9f) / 2.4f);
        const float fire = std::clamp(1 - away / 2.4f, 0.0f, 1.0f);
        const float low = (0.32f + 0.4f * bulk) * scatter.Between(0.8f, 1.2f);
        const Vec2 base{x + scatter.Between(-0.12f, 0.12f), low * 0.75f};
        if (bulk > 0.25f) {
            const float high = (0.25f + 0.55f * bulk) * scatter.Between(0.75f, 1.15f);
            const float lift = low * 0.7f + high * scatter.Between(0.2f, 0.6f) + 0.3f * bulk;
            puffs.push_back({{x + scatter.Between(-0.2f, 0.2f), base.y + lift}, high, fire * 0.4f});
        }
        puffs.push_back({base, low, fire});
    }
    // Drawn as the clouds are: every puff's shadow first, then the lit puffs over them, so
    // shadow stays only under the cloud's billows; the fire warms the puffs near the middle.
    const Color shadow = Color::Hex(0x8a9099), body = Color::Hex(0xf3f4f6),
                rim = Color::Hex(0xd3d7dd);
    const Color warmShadow = Color::Hex(0xc0561a), warmBody = Color::Hex(0xffc07a);
    for (const Puff& p : puffs) {
        const Color c = shadow.Lerp(warmShadow, p.fire * 0.8f);
        art->Circle(p.at + Vec2{0.06f, -0.1f}, p.r, c.WithAlpha(0.9f), c.WithAlpha(0.55f));
    }
    for (const Puff& p : puffs) {
        art->Circle(p.at, p.r * 0.92f, body.Lerp(warmBody, p.fire * 0.85f),
                    rim.Lerp(warmBody, p.fire * 0.6f));
    }
    for (const Puff& p : puffs) {
        art->Circle(p.at + Vec2{-p.r * 0.28f, p.r * 0.3f}, p.r * 0.42f,
                    Color::White().WithAlpha(0.35f), Color::White().WithAlpha(0));
    }
    // The white-hot heart where the flame meets the deck.
    art->Glow({0, 0.35f}, 1.3f, Color::Hex(0xff9a3a, 0.75f));
    art->Glow({0, 0.2f}, 0.75f, Color::Hex(0xfff3c4, 0.95f));
    return art;
}

}  // namespace oy
