#include "scenes/art/station/StationArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

using Kit = PartsKit;

// Steel and hull colours, lit faces to shadowed insides.
constexpr Color kSteelLit = Color::Hex(0xc8cfd8);
constexpr Color kSteelFace = Color::Hex(0x8d96a2);
constexpr Color kSteelMid = Color::Hex(0x66707d);
constexpr Color kSteelDark = Color::Hex(0x3a414d);
constexpr Color kSteelDeep = Color::Hex(0x20242b);
constexpr Color kHull = Color::Hex(0xeef1f5);
constexpr Color kHullShadow = Color::Hex(0x9aa4b2);
constexpr Color kHabBand = Color::Hex(0xf28a1e);
constexpr Color kLabBand = Color::Hex(0x3a7bd5);
constexpr Color kFuelOrange = Color::Hex(0xe8791c);
constexpr Color kCellBlue = Color::Hex(0x1d3f8f);
constexpr Color kCellDeep = Color::Hex(0x0e1f4d);
constexpr Color kGuideGreen = Color::Hex(0x4dff88);
constexpr Color kWarmWindow = Color::Hex(0xffd88a);

// Bars thinner than this vanish at the far zoom.
constexpr float kBar = 0.06f;

// A lamp: a soft glow round a small bright bulb.
void Bulb(Art& art, Vec2 at, float glow, Color light) {
    art.Glow(at, glow, light.WithAlpha(0.7f));
    art.Circle(at, glow * 0.3f, Color::White().Lerp(light, 0.3f), light);
}

// A cylinder lying along x, lit from above: the hull fades from its lit top through a bright
// band to a shadowed underside, its ends rounded by `end`.
void Cylinder(Art& art, float half, float radius, float end, Color base) {
    const Color top = base, lit = Kit::Shade(base, 1.08f), low = Kit::Shade(base, 0.62f);
    const float straight = half - end;
    std::vector<ArtVertex> outline;
    const int steps = 6;
    // Round the right end from the bottom up, then the left end from the top down.
    for (float side : {1.0f, -1.0f}) {
        for (int i = 0; i <= steps; ++i) {
            const float a = 3.14159265f * (static_cast<float>(i) / steps - 0.5f);
            const float y = side * std::sin(a) * radius;
            const float x = side * (straight + std::cos(a) * end);
            const float t = (y + radius) / (2 * radius);
            outline.push_back(
                {{x, y}, t > 0.7f ? lit.Lerp(top, (t - 0.7f) / 0.3f) : low.Lerp(lit, t / 0.7f)});
        }
    }
    art.Polygon(std::move(outline));
    art.Line({-straight, radius * 0.5f}, {straight, radius * 0.5f}, radius * 0.18f,
             Color::White().WithAlpha(0.25f));
}

// A band of colour round a cylinder from x0 to x1, shaded like the hull.
void HullBand(Art& art, float x0, float x1, float radius, Color color) {
    art.Rect({x0, -radius}, {x1, radius}, Kit::Shade(color, 1.05f), Kit::Shade(color, 0.6f));
}

void Window(Art& art, Vec2 at, float radius) {
    art.Circle(at, radius + 0.04f, kSteelDark);
    art.Glow(at, radius * 1.8f, kWarmWindow.WithAlpha(0.35f));
    art.Circle(at, radius, Color::Hex(0xfff1c8), Color::Hex(0xe0953a));
}

// A flat steel truss along x from -half to +half, `depth` deep, `bays` crossed bays.
void SteelTruss(Art& art, float half, float depth, int bays, float chord) {
    art.Rect({-half, -depth / 2}, {half, depth / 2}, kSteelDeep.WithAlpha(0.45f));
    Kit::Truss(art, {-half, 0}, {half, 0}, depth, bays,
               {chord, chord * 0.6f, kSteelLit, kSteelMid, true, true});
}

}  // namespace

ArtRef StationArt::TrussSegment() {
    auto art = std::make_shared<Art>("StationTruss");
    const float half = kTrussLength / 2, depth = kTrussDepth;
    SteelTruss(*art, half, depth, 1, 0.14f);
    // The cable tray and its clamps along the middle, and the end flanges that bolt segments
    // together.
    art->Rect({-half, -0.12f}, {half, 0.12f}, Color::Hex(0x555d69), kSteelDark);
    for (float x : {-0.5f, 0.5f}) art->Rect({x - 0.06f, -0.16f}, {x + 0.06f, 0.16f}, kSteelFace);
    for (float s : {-1.0f, 1.0f}) {
        art->Rect({s * half - 0.09f, -depth / 2}, {s * half + 0.09f, depth / 2}, kSteelFace,
                  kSteelDark);
        for (float y : {-0.7f, 0.0f, 0.7f}) art->Circle({s * half, y}, 0.045f, kSteelLit);
    }
    // A yellow grab rail for the crews along the top chord.
    art->Line({-half + 0.2f, depth / 2 - 0.22f}, {half - 0.2f, depth / 2 - 0.22f}, kBar,
              Kit::kHazardYellow);
    return art;
}

ArtRef StationArt::MastSegment() {
    auto art = std::make_shared<Art>("StationMast");
    const float half = kMastLength / 2;
    SteelTruss(*art, half, kMastDepth, 3, 0.08f);
    for (float s : {-1.0f, 1.0f}) {
        art->Rect({s * half - 0.05f, -kMastDepth / 2}, {s * half + 0.05f, kMastDepth / 2},
                  kSteelFace, kSteelDark);
    }
    return art;
}

ArtRef StationArt::RotaryJoint() {
    auto art = std::make_shared<Art>("StationJoint");
    const float r = kJointSize / 2;
    art->Circle({0, 0}, r, kSteelFace, kSteelDark);
    art->Circle({0, 0}, r * 0.78f, kSteelMid, kSteelDeep);
    // The bearing's teeth round the ring, and the drive motor.
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = Rotate(Vec2{r * 0.9f, 0}, static_cast<float>(i) * 30);
        art->Circle(at, 0.05f, kSteelLit);
    }
    art->Circle({0, 0}, r * 0.4f, Color::Hex(0x7d8591), kSteelDark);
    art->Rect({-0.12f, -r * 0.75f}, {0.12f, -r * 0.4f}, Kit::kHazardYellow,
              Kit::Shade(Kit::kHazardYellow, 0.7f));
    Kit::WarningLight(*art, {0, 0}, 0.22f);
    return art;
}

ArtRef StationArt::BayPort() {
    auto art = std::make_shared<Art>("StationBayPort");
    const Vec2 h = kPortSize * 0.5f;
    const float frameTop = -h.y + 1.1f;
    // The pylon from the truss down to the docking frame.
    art->Rect({-0.35f, frameTop}, {0.35f, h.y}, kSteelFace, kSteelDark);
    Kit::Truss(*art, {0, frameTop}, {0, h.y}, 0.7f, 3,
               {0.06f, 0.05f, kSteelLit, kSteelMid, false, true});
    // The frame: a dark bay with jaws at both sides, open downwards.
    art->Rect({-h.x, frameTop - 0.05f}, {h.x, frameTop + 0.25f}, kSteelFace, kSteelDark);
    art->Rect({-h.x + 0.3f, -h.y}, {h.x - 0.3f, frameTop}, Color::Hex(0x1d2229),
              Color::Hex(0x0c0e11));
    art->Polygon({{{-h.x + 0.3f, -h.y}, kGuideGreen.WithAlpha(0.35f)},
                  {{h.x - 0.3f, -h.y}, kGuideGreen.WithAlpha(0.35f)},
                  {{h.x - 0.3f, frameTop}, kGuideGreen.WithAlpha(0)},
                  {{-h.x + 0.3f, frameTop}, kGuideGreen.WithAlpha(0)}});
    // The latch at the back of the bay that catches a docking nose.
    art->Rect({-0.4f, frameTop - 0.16f}, {0.4f, frameTop}, Kit::kHazardYellow,
              Kit::Shade(Kit::kHazardYellow, 0.7f));
    for (float s : {-1.0f, 1.0f}) {
        const float a = s * h.x, b = s * (h.x - 0.3f);
        art->Rect({std::min(a, b), -h.y}, {std::max(a, b), frameTop + 0.05f}, kSteelMid,
                  kSteelDeep);
        Kit::HazardStripe(*art, {std::min(a, b), -h.y}, {std::max(a, b), -h.y + 0.3f});
        Bulb(*art, {s * (h.x - 0.15f), -h.y + 0.45f}, 0.2f, kGuideGreen);
    }
    return art;
}

ArtRef StationArt::Module(bool lab) {
    auto art = std::make_shared<Art>(lab ? "StationLab" : "StationHab");
    const float half = kModuleSize.x / 2, radius = kModuleSize.y / 2 - 0.05f;
    // The docking collars at both ends, under the hull.
    art->Rect({-half, -0.55f}, {half, 0.55f}, kSteelFace, kSteelDark);
    Cylinder(*art, half - 0.15f, radius, 0.45f, kHull);
    const Color band = lab ? kLabBand : kHabBand;
    for (float s : {-1.0f, 1.0f}) {
        const float a = s * 0.9f, b = s * 1.15f;
        HullBand(*art, std::min(a, b), std::max(a, b), radius * 0.97f, band);
        art->Line({s * 0.35f, -radius * 0.95f}, {s * 0.35f, radius * 0.95f}, 0.03f, kHullShadow);
    }
    if (lab) {
        // Experiment racks on its underside, and a lit porthole.
        for (float x : {-0.55f, 0.05f}) {
            art->Rect({x, -radius - 0.05f}, {x + 0.45f, -radius + 0.3f}, Color::Hex(0xd8b440),
                      Color::Hex(0x8a6f1c));
        }
        Window(*art, {0.45f, 0.25f}, 0.12f);
        art->Rect({-0.6f, 0.05f}, {0.1f, 0.4f}, Color::Hex(0x2a3d66), Color::Hex(0x15203a));
    } else {
        for (float x : {-0.55f, -0.18f, 0.18f, 0.55f}) Window(*art, {x, 0.25f}, 0.11f);
        art->Line({-0.8f, -0.5f}, {0.8f, -0.5f}, kBar, Color::Hex(0xf2a93b));
    }
    return art;
}

ArtRef StationArt::Node() {
    auto art = std::make_shared<Art>("StationNode");
    const float r = kNodeSize / 2;
    // The hatches on its four sides, then the round shell.
    for (int i = 0; i < 4; ++i) {
        const Vec2 out = Rotate(Vec2{1, 0}, static_cast<float>(i) * 90);
        const Vec2 side{-out.y, out.x};
        art->Polygon({out * (r * 0.7f) + side * 0.5f, out * r + side * 0.5f, out * r - side * 0.5f,
                      out * (r * 0.7f) - side * 0.5f},
                     kSteelMid);
    }
    art->Circle({0, 0}, r * 0.82f, kHull, kHullShadow);
    art->Circle({-r * 0.25f, r * 0.25f}, r * 0.35f, Color::White().WithAlpha(0.4f),
                Color::White().WithAlpha(0));
    art->Circle({0, 0}, r * 0.32f, kSteelFace, kSteelDark);
    Window(*art, {0, 0}, r * 0.16f);
    return art;
}

ArtRef StationArt::SolarPanel() {
    auto art = std::make_shared<Art>("StationSolarPanel");
    const Vec2 h = kPanelSize * 0.5f;
    art->Rect(h * -1.0f, h, kSteelLit, kSteelMid);
    const float frame = 0.06f;
    // Cells in a grid of 8 by 4, a little sheen across the upper ones.
    const int across = 8, down = 4;
    const float w = (kPanelSize.x - 2 * frame) / across, t = (kPanelSize.y - 2 * frame) / down;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            const Vec2 lo{-h.x + frame + w * static_cast<float>(i) + 0.015f,
                          -h.y + frame + t * static_cast<float>(j) + 0.015f};
            const float sheen = static_cast<float>(j) / down;
            art->Rect(lo, lo + Vec2{w - 0.03f, t - 0.03f},
                      kCellBlue.Lerp(Color::Hex(0x5078c8), sheen * 0.5f), kCellDeep);
        }
    }
    art->Line({-h.x, 0}, {h.x, 0}, 0.04f, kSteelFace);
    return art;
}

ArtRef StationArt::Radiator() {
    auto art = std::make_shared<Art>("StationRadiator");
    const Vec2 h = kRadiatorSize * 0.5f;
    art->Rect(h * -1.0f, h, Color::Hex(0xf4f6f8), Color::Hex(0xb9c2cd));
    // The coolant lines running along it, and the manifold at its root.
    for (float y = -h.y + 0.12f; y < h.y - 0.08f; y += 0.15f) {
        art->Line({-h.x + 0.25f, y}, {h.x - 0.08f, y}, 0.025f, Color::Hex(0x9aa4b2));
    }
    art->Rect({-h.x, -h.y}, {-h.x + 0.22f, h.y}, kSteelFace, kSteelDark);
    art->Line({-h.x + 0.11f, -h.y}, {-h.x + 0.11f, h.y}, 0.05f, Color::Hex(0x3a7bd5));
    return art;
}

ArtRef StationArt::Antenna() {
    auto art = std::make_shared<Art>("StationAntenna");
    const Vec2 h = kAntennaSize * 0.5f;
    art->Rect({-h.x, -h.y}, {-h.x + 0.3f, h.y}, kSteelFace, kSteelDark);
    art->Line({-h.x + 0.3f, 0}, {h.x - 0.15f, 0}, 0.07f, kSteelLit);
    for (float x : {-0.2f, 0.3f}) art->Line({x, -h.y * 0.8f}, {x, h.y * 0.8f}, 0.04f, kSteelFace);
    Kit::WarningLight(*art, {h.x - 0.12f, 0}, 0.2f);
    return art;
}

ArtRef StationArt::Dish() {
    auto art = std::make_shared<Art>("StationDish");
    const Vec2 h = kDishSize * 0.5f;
    // The boom, the bowl (a shallow arc) and the feed on its struts.
    art->Rect({-0.08f, -h.y}, {0.08f, -h.y + 0.6f}, kSteelFace, kSteelDark);
    std::vector<Vec2> bowl = Kit::Arc({0, 0.9f}, 1.2f, 228, 312, 10);
    std::vector<Vec2> inner = Kit::Arc({0, 1.05f}, 1.2f, 312, 228, 10);
    bowl.insert(bowl.end(), inner.begin(), inner.end());
    art->Polygon(bowl, kHull);
    art->Line({-0.8f, 0.05f}, {0, h.y - 0.1f}, 0.04f, kSteelFace);
    art->Line({0.8f, 0.05f}, {0, h.y - 0.1f}, 0.04f, kSteelFace);
    art->Circle({0, h.y - 0.1f}, 0.1f, kSteelLit, kSteelMid);
    return art;
}

ArtRef StationArt::Wheel() {
    auto art = std::make_shared<Art>("StationWheel");
    const float r = kWheelSize / 2;
    for (int i = 0; i < 6; ++i) {
        const Vec2 out = Rotate(Vec2{r * 0.85f, 0}, static_cast<float>(i) * 60);
        art->Line({0, 0}, out, 0.1f, kSteelFace);
    }
    // The rim: a ring of pressurised segments with lit windows.
    std::vector<Vec2> ring = Kit::Arc({0, 0}, r, 0, 360, 36);
    std::vector<Vec2> hole = Kit::Arc({0, 0}, r * 0.78f, 360, 0, 36);
    ring.insert(ring.end(), hole.begin(), hole.end());
    art->Polygon(ring, kHullShadow);
    for (int i = 0; i < 12; ++i) {
        const Vec2 at = Rotate(Vec2{r * 0.89f, 0}, static_cast<float>(i) * 30 + 15);
        art->Circle(at, 0.06f, kWarmWindow);
    }
    art->Circle({0, 0}, 0.25f, kSteelFace, kSteelDark);
    return art;
}

ArtRef StationArt::StorePod() {
    auto art = std::make_shared<Art>("StationStorePod");
    const float half = kStorePodSize.x / 2, radius = kStorePodSize.y / 2;
    Cylinder(*art, half - 0.2f, radius, 0.8f, Color::Hex(0xdfe4ea));
    HullBand(*art, -0.5f, 0.5f, radius * 0.95f, Color::Hex(0x43a047));
    // Cargo hatches, its docking collar facing left and the stencilled stripes of a store.
    for (float x : {-1.0f, 0.9f}) {
        art->Rect({x - 0.3f, -0.45f}, {x + 0.3f, 0.35f}, Color::Hex(0xaab3bf), kSteelMid);
    }
    art->Rect({-half, -0.6f}, {-half + 0.3f, 0.6f}, kSteelFace, kSteelDark);
    Kit::HazardStripe(*art, {-half + 0.3f, -0.6f}, {-half + 0.5f, 0.6f});
    Bulb(*art, {-half + 0.1f, 0.75f}, 0.22f, kGuideGreen);
    return art;
}

ArtRef StationArt::FuelPod() {
    auto art = std::make_shared<Art>("StationFuelPod");
    const Vec2 h = kFuelPodSize * 0.5f;
    // The frame, the two tanks in it, and the feed pipe between them.
    art->Rect({-h.x, -0.12f}, {h.x, 0.12f}, kSteelFace, kSteelDark);
    art->Rect({-0.15f, 0}, {0.15f, h.y}, kSteelFace, kSteelDark);
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 c{s * 0.72f, -0.1f};
        art->Circle(c, 0.7f, Kit::Shade(kFuelOrange, 1.1f), Kit::Shade(kFuelOrange, 0.6f));
        art->Rect({c.x - 0.7f, -0.16f}, {c.x + 0.7f, -0.04f}, Kit::Shade(kFuelOrange, 0.7f));
        art->Circle(c + Vec2{-0.22f, 0.25f}, 0.2f, Color::White().WithAlpha(0.45f),
                    Color::White().WithAlpha(0));
    }
    art->Line({-0.7f, -h.y + 0.2f}, {0.7f, -h.y + 0.2f}, 0.1f, kSteelMid);
    Kit::WarningLight(*art, {0, -h.y + 0.2f}, 0.25f);
    return art;
}

ArtRef StationArt::Lamp(bool green) {
    auto art = std::make_shared<Art>(green ? "StationLampGreen" : "StationLampRed");
    Bulb(*art, {0, 0}, kLampSize / 2, green ? kGuideGreen : Color::Hex(0xff3b30));
    return art;
}

}  // namespace oy
