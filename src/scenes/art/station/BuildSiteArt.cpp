#include "scenes/art/station/BuildSiteArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "scenes/art/kit/HullShading.hpp"
#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

using Kit = PartsKit;

// Steel from its lit faces down to the shadowed insides of the frame.
struct SteelShades {
    Color lit, face, mid, dark, deep;
};
constexpr SteelShades kSteel{Color::Hex(0xc3cad3), Color::Hex(0x8a929e), Color::Hex(0x6b7380),
                             Color::Hex(0x3b4250), Color::Hex(0x23272e)};
// Hulls and paint: the drone's own white, silver and orange for the payload and the modules.
constexpr Color kWhite = Color::Hex(0xf5f7fa);
constexpr Color kSilver = Color::Hex(0xc9d1dc);
constexpr Color kOrange = Color::Hex(0xf28a1e);
constexpr Color kFuelOrange = Color::Hex(0xe8791c);
constexpr Color kOxidiser = Color::Hex(0xe4edf9);
// The oxidiser tank's band, cold blue against its frosty white.
constexpr Color kOxidiserBlue = Color::Hex(0x3a7bd5);
constexpr Color kWorkYellow = Color::Hex(0xf5b800);
// Lights and the dark bays they shine into.
constexpr Color kGuideGreen = Color::Hex(0x4dff88);
constexpr Color kAmber = Color::Hex(0xffa726);
constexpr Color kBay = Color::Hex(0x14171b);
// The three pod modules of a row: orange, blue and green bands.
constexpr Color kPodBands[] = {Color::Hex(0xf28a1e), Color::Hex(0x3a7bd5), Color::Hex(0x43a047)};

// Bars thinner than this vanish at the far zoom (17 pixels a unit).
constexpr float kBar = 0.05f;
// Shapes laid over others reach this far under them, so no seam shows where they meet.
constexpr float kHair = 0.01f;

// A box from any two opposite corners, top and bottom colours.
void Box(Art& art, Vec2 a, Vec2 b, Color top, Color bottom) {
    art.Rect({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)},
             top, bottom);
}

// A lamp: a soft glow of radius `glow` round a small bright bulb.
void Lamp(Art& art, Vec2 at, float glow, Color light) {
    art.Glow(at, glow, light.WithAlpha(light.a * 0.75f));
    art.Circle(at, glow * 0.3f, Color::White().Lerp(light, 0.35f), light);
}

// A round window with a warm light behind it.
void Window(Art& art, Vec2 at, float radius) {
    art.Circle(at, radius + 0.04f, kSteel.dark);
    art.Glow(at, radius * 1.6f, Color::Hex(0xffc46a, 0.45f));
    art.Circle(at, radius, Color::Hex(0xffe7b0), Color::Hex(0xe08a30));
    art.Circle(at + Vec2{-radius * 0.35f, radius * 0.35f}, radius * 0.3f,
               Color::White().WithAlpha(0.7f), Color::White().WithAlpha(0.1f));
}

// ---- Round bodies lying along x -----------------------------------------------------------------

// A body of revolution about the x axis, as (x, half height) from left to right.
using Profile = std::vector<Vec2>;

// A capsule `halfLength` long each way: straight out to +-`straight`, then rounded (a quarter
// ellipse) down to `endHalf` at its ends.
Profile Capsule(float halfLength, float halfHeight, float straight, float endHalf) {
    const int steps = 7;
    const float endT = std::sqrt(1 - (endHalf / halfHeight) * (endHalf / halfHeight));
    Profile right;
    for (int i = 0; i <= steps; ++i) {
        const float t = endT * static_cast<float>(i) / steps;
        right.push_back({straight + (halfLength - straight) * t / endT,
                         halfHeight * std::sqrt(std::max(0.0f, 1 - t * t))});
    }
    Profile profile;
    for (auto it = right.rbegin(); it != right.rend(); ++it) profile.push_back({-it->x, it->y});
    for (const Vec2 p : right) {
        if (p.x > 0) profile.push_back(p);
    }
    return profile;
}

// The half height of a profile at x (0 outside it).
float HalfHeightAt(const Profile& profile, float x) {
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const Vec2 a = profile[i - 1], b = profile[i];
        if (x >= a.x && x <= b.x)
            return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : a.y;
    }
    return 0;
}

// The part of a profile from x0 to x1: a band round the body that follows its curve.
Profile Slice(const Profile& profile, float x0, float x1) {
    Profile slice{{x0, HalfHeightAt(profile, x0)}};
    for (const Vec2 p : profile) {
        if (p.x > x0 && p.x < x1) slice.push_back(p);
    }
    slice.push_back({x1, HalfHeightAt(profile, x1)});
    return slice;
}

// A body of revolution in `base`, shaded round as if lit from above: the game's hull shading,
// which works on upright hulls, drawn upright and turned a quarter clockwise onto the x axis.
void RoundBody(Art& art, const Profile& profile, Color base) {
    std::vector<Vec2> outline;
    for (const Vec2 p : profile) outline.push_back({p.x, p.y});
    for (auto it = profile.rbegin(); it != profile.rend(); ++it) outline.push_back({it->x, -it->y});
    art.Polygon(outline, base);

    Profile upright;
    for (const Vec2 p : profile) upright.push_back({p.y, p.x});
    Art shading("Shading");
    HullShading::Roundness(shading, upright);
    for (const ArtElement& e : shading.Elements()) {
        std::vector<ArtVertex> turned = e.vertices;
        for (ArtVertex& v : turned) v.position = {v.position.y, -v.position.x};
        art.Polygon(std::move(turned));
    }
}

// A glint along the upper side of a round body, where the light catches it.
void Glint(Art& art, float x0, float x1, float halfHeight) {
    art.Line({x0, halfHeight * 0.5f}, {x1, halfHeight * 0.5f}, halfHeight * 0.2f,
             Color::White().WithAlpha(0.22f));
}

// ---- Small machine parts -----------------------------------------------------------------------

// A thruster bell whose exit centre is `exit`, pointing along the unit vector `out`.
void Nozzle(Art& art, Vec2 exit, Vec2 out, float exitHalf, float length) {
    const Vec2 side{-out.y, out.x};
    const Vec2 throat = exit - out * length;
    art.Polygon({{exit + side * exitHalf, kSteel.dark},
                 {exit - side * exitHalf, kSteel.deep},
                 {throat - side * (exitHalf * 0.55f), kSteel.deep},
                 {throat + side * (exitHalf * 0.55f), kSteel.mid}});
    // The rim, its outer edge on the exit.
    const Vec2 rim = exit - out * (kBar * 0.5f);
    art.Line(rim + side * (exitHalf - kBar * 0.5f), rim - side * (exitHalf - kBar * 0.5f), kBar,
             kSteel.face);
}

// The canister the drone lifts from Earth, as DroneArt draws it carried: a white body with an
// orange band and a dark grapple block on top.
constexpr Vec2 kCanisterMin{-0.45f, -0.55f}, kCanisterMax{0.45f, 0.45f};
constexpr float kBandLow = -0.1f, kBandHigh = 0.05f;
// The cargo door over its face, centred on the canister's origin.
constexpr Vec2 kDoorHalf{0.3f, 0.34f};

// The canister's face colour at height y: white at the top fading to silver at the bottom.
Color CanisterFace(float y) {
    return kSilver.Lerp(kWhite, (y - kCanisterMin.y) / (kCanisterMax.y - kCanisterMin.y));
}

}  // namespace

// ---- Construction pod parts ---------------------------------------------------------------------

ArtRef BuildSiteArt::Rail() {
    auto art = std::make_shared<Art>("BuildRail");
    const float half = kRailLength * 0.5f, depth = kRailDepth * 0.5f;
    // A faint backing so the rail reads as one piece against the stars.
    art->Rect({-half, -depth}, {half, depth}, kSteel.deep.WithAlpha(0.35f));
    Kit::Truss(*art, {-half, 0}, {half, 0}, kRailDepth, 6,
               {0.08f, 0.055f, Color::Hex(0xb4bcc7), Color::Hex(0x5f6771), false, true});
    // The plates that bolt its ends into the joints.
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {s * half, -depth}, {s * (half - 0.1f), depth}, kSteel.mid, kSteel.dark);
        art->Circle({s * (half - 0.05f), 0}, 0.035f, kSteel.lit);
    }
    return art;
}

ArtRef BuildSiteArt::Strut() {
    auto art = std::make_shared<Art>("BuildStrut");
    const float half = kStrutLength * 0.5f, depth = kStrutDepth * 0.5f, flange = 0.065f;
    // An I-beam seen from the side: the web with lightening holes between two flanges.
    art->Rect({-half, -depth + flange}, {half, depth - flange}, Color::Hex(0x7d8591), kSteel.mid);
    for (float x = -1.05f; x < 1.1f; x += 0.3f) {
        art->Circle({x, 0}, 0.065f, kSteel.deep, kSteel.dark);
    }
    art->Rect({-half, depth - flange - kHair}, {half, depth}, kSteel.lit, Color::Hex(0x9aa3ae));
    art->Rect({-half, -depth}, {half, -depth + flange + kHair}, kSteel.mid, Color::Hex(0x4a525e));
    // Heavy end collars, with a yellow band where the drones take hold of it.
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {s * half, -depth}, {s * (half - 0.2f), depth}, Color::Hex(0x5f6771),
            kSteel.dark);
        Box(*art, {s * (half - 0.2f + kHair), -depth}, {s * (half - 0.3f), depth},
            Kit::kHazardYellow, Kit::Shade(Kit::kHazardYellow, 0.75f));
        for (float y : {-0.07f, 0.07f}) art->Circle({s * (half - 0.1f), y}, 0.03f, kSteel.lit);
    }
    return art;
}

ArtRef BuildSiteArt::Brace() {
    auto art = std::make_shared<Art>("BuildBrace");
    const float half = kBraceLength * 0.5f, depth = kBraceDepth * 0.5f, clevis = 0.2f;
    // The rod with a glint along its top.
    art->Line({-half + clevis, 0}, {half - clevis, 0}, 0.09f, kSteel.face);
    art->Line({-half + clevis, 0.012f}, {half - clevis, 0.012f}, 0.04f, Color::Hex(0xaeb6c1));
    // The turnbuckle in its middle that tensions it.
    art->Rect({-0.24f, -0.065f}, {0.24f, 0.065f}, Color::Hex(0x7d8591), kSteel.dark);
    for (float x : {-0.2f, 0.2f}) art->Rect({x - 0.03f, -depth}, {x + 0.03f, depth}, kSteel.mid);
    // The forked ends pinned to the frame.
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {s * half, -depth}, {s * (half - clevis), depth}, kSteel.mid, kSteel.dark);
        art->Circle({s * (half - 0.09f), 0}, 0.045f, kSteel.lit, kSteel.face);
    }
    return art;
}

ArtRef BuildSiteArt::Joint() {
    auto art = std::make_shared<Art>("BuildJoint");
    const float h = kJointSize * 0.5f, cut = 0.17f;
    // An eight-sided node plate, lit from above, with a socket on each side for a rail.
    art->Polygon({{{-h + cut, -h}, kSteel.dark},
                  {{h - cut, -h}, kSteel.dark},
                  {{h, -h + cut}, Color::Hex(0x4a525e)},
                  {{h, h - cut}, kSteel.face},
                  {{h - cut, h}, Color::Hex(0x9aa3ae)},
                  {{-h + cut, h}, Color::Hex(0x9aa3ae)},
                  {{-h, h - cut}, kSteel.face},
                  {{-h, -h + cut}, Color::Hex(0x4a525e)}});
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {s * h, -0.12f}, {s * (h - 0.09f), 0.12f}, kSteel.dark, kSteel.deep);
        Box(*art, {-0.12f, s * h}, {0.12f, s * (h - 0.09f)}, kSteel.dark, kSteel.deep);
        for (float t : {-1.0f, 1.0f}) art->Circle({s * 0.22f, t * 0.22f}, 0.035f, kSteel.lit);
    }
    // The hub and its lamp.
    art->Circle({0, 0}, 0.2f, Color::Hex(0x7d8591), kSteel.dark);
    art->Circle({0, 0}, 0.1f, kSteel.deep);
    Kit::WarningLight(*art, {0, 0}, 0.34f);
    return art;
}

ArtRef BuildSiteArt::Sign() {
    auto art = std::make_shared<Art>("BuildSign");
    const Vec2 h = kSignSize * 0.5f;
    const float frame = 0.04f, stripe = 0.11f;
    // A steel board with hazard stripes along its top and bottom round a dark plate.
    art->Rect(h * -1.0f, h, kSteel.mid, kSteel.dark);
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {-h.x + frame, s * (h.y - frame)}, {h.x - frame, s * (h.y - frame - stripe)},
            kSteel.face, kSteel.face);
        Kit::HazardStripe(*art, {-h.x + frame, s > 0 ? h.y - frame - stripe : -h.y + frame},
                          {h.x - frame, s > 0 ? h.y - frame : -h.y + frame + stripe});
    }
    const Vec2 plate{h.x - frame, h.y - frame - stripe};
    art->Rect(plate * -1.0f, plate, Color::Hex(0x1b1f25), Color::Hex(0x111317));
    // The lit panel with chevrons pointing along the pod.
    const Vec2 panel{plate.x - 0.07f, plate.y - 0.06f};
    art->Glow({0, 0}, plate.y + 0.05f, Color::Hex(0x6fe3ff, 0.35f));
    art->Rect(panel * -1.0f, panel, Color::Hex(0xbff4ff), Color::Hex(0x4fc3e8));
    for (float x : {-0.3f, -0.05f, 0.2f}) {
        art->Polygon({{x, panel.y - 0.03f},
                      {x + 0.09f, panel.y - 0.03f},
                      {x + 0.2f, 0},
                      {x + 0.09f, -panel.y + 0.03f},
                      {x, -panel.y + 0.03f},
                      {x + 0.11f, 0}},
                     Color::Hex(0x17607a));
    }
    // Bolts at its corners.
    for (float sx : {-1.0f, 1.0f}) {
        for (float sy : {-1.0f, 1.0f}) {
            art->Circle({sx * (h.x - 0.04f), sy * (h.y - 0.035f)}, 0.025f, kSteel.lit);
        }
    }
    return art;
}

ArtRef BuildSiteArt::PodModule(int look) {
    // Any number picks one of the three looks, so a bad one cannot reach past the table.
    const int band = ((look % 3) + 3) % 3;
    auto art = std::make_shared<Art>("BuildPod" + std::to_string(band));
    const float half = kPodSize.x * 0.5f, radius = kPodSize.y * 0.5f - 0.03f;
    const float ringFrom = half - 0.16f, ringHalf = 0.5f;
    // The docking rings at both ends, under the hull's rounded ends.
    for (float s : {-1.0f, 1.0f}) {
        const float a = std::min(s * half, s * ringFrom), b = std::max(s * half, s * ringFrom);
        RoundBody(*art, {{a, ringHalf}, {b, ringHalf}}, Color::Hex(0xaab3bf));
        Box(*art, {s * (half - 0.06f), -ringHalf}, {s * (half - 0.11f), ringHalf}, kSteel.mid,
            kSteel.dark);
    }
    const Profile hull = Capsule(ringFrom + 0.04f, radius, half - 0.45f, ringHalf - 0.02f);
    RoundBody(*art, hull, kWhite);
    // Two coloured bands round it, and the panel seams between them.
    for (float s : {-1.0f, 1.0f}) {
        const float a = std::min(s * 0.58f, s * 0.8f), b = std::max(s * 0.58f, s * 0.8f);
        RoundBody(*art, Slice(hull, a, b), kPodBands[band]);
        RoundBody(*art, Slice(hull, s * 0.36f - 0.02f, s * 0.36f + 0.02f), kSilver);
    }
    Glint(*art, -0.55f, 0.55f, radius);
    // Windows along the upper side, and a handrail low down the whole length between the bands.
    for (float x : {-0.27f, 0.0f, 0.27f}) Window(*art, {x, 0.2f}, 0.095f);
    art->Line({-0.5f, -0.44f}, {0.5f, -0.44f}, kBar, Color::Hex(0xf2a93b));
    for (float x : {-0.5f, -0.17f, 0.17f, 0.5f}) {
        art->Line({x, -0.44f}, {x, -0.5f}, kBar, Color::Hex(0xc98a2a));
    }
    return art;
}

ArtRef BuildSiteArt::FuelTank() {
    auto art = std::make_shared<Art>("BuildFuelTank");
    const float half = kFuelTankSize.x * 0.5f, radius = kFuelTankSize.y * 0.5f;
    // The feed fittings at both ends, then the orange, foam-insulated tank.
    RoundBody(*art, {{-half, 0.13f}, {half, 0.13f}}, kSteel.face);
    const Profile tank = Capsule(half - 0.08f, radius, half - 0.4f, 0.15f);
    RoundBody(*art, tank, kFuelOrange);
    for (float x : {-0.48f, -0.16f, 0.16f, 0.48f}) {
        RoundBody(*art, Slice(tank, x - 0.035f, x + 0.035f), Kit::Shade(kFuelOrange, 0.72f));
    }
    // The steel straps that hold it in the pod's frame.
    for (float s : {-1.0f, 1.0f}) {
        RoundBody(*art, Slice(tank, s * 0.74f - 0.05f, s * 0.74f + 0.05f), kSteel.face);
    }
    Glint(*art, -0.62f, 0.62f, radius);
    return art;
}

ArtRef BuildSiteArt::OxidiserTank() {
    auto art = std::make_shared<Art>("BuildOxidiserTank");
    const float half = kOxidiserTankSize.x * 0.5f, radius = kOxidiserTankSize.y * 0.5f;
    RoundBody(*art, {{-half, 0.1f}, {half, 0.1f}}, kSteel.face);
    // A frosty white capsule, nearly a sphere, with a blue band round its middle.
    const Profile tank = Capsule(half - 0.06f, radius, 0.1f, 0.12f);
    RoundBody(*art, tank, kOxidiser);
    RoundBody(*art, Slice(tank, -0.08f, 0.08f), kOxidiserBlue);
    for (float s : {-1.0f, 1.0f}) {
        RoundBody(*art, Slice(tank, s * 0.28f - 0.025f, s * 0.28f + 0.025f), Color::Hex(0x9fc0ea));
    }
    art->Circle({-0.2f, 0.22f}, 0.1f, Color::White().WithAlpha(0.75f), Color::White().WithAlpha(0));
    return art;
}

ArtRef BuildSiteArt::DockingBox() {
    auto art = std::make_shared<Art>("BuildDockingBox");
    const Vec2 h = kDockingBoxSize * 0.5f;
    const float back = -h.x + 0.3f, jaw = h.y - 0.4f;
    // The dark bay, its back in shadow and a soft green light at the open mouth.
    art->Polygon({{{back, -jaw}, Color::Hex(0x0c0e11)},
                  {{h.x, -jaw}, Color::Hex(0x1d2229)},
                  {{h.x, jaw}, Color::Hex(0x1d2229)},
                  {{back, jaw}, Color::Hex(0x0c0e11)}});
    art->Polygon({{{0, -jaw}, kGuideGreen.WithAlpha(0)},
                  {{h.x, -jaw}, kGuideGreen.WithAlpha(0.4f)},
                  {{h.x, jaw}, kGuideGreen.WithAlpha(0.4f)},
                  {{0, jaw}, kGuideGreen.WithAlpha(0)}});
    // The latches at the back of the bay that catch a docking nose.
    for (float y : {-0.55f, 0.55f}) {
        art->Rect({back - kHair, y - 0.22f}, {back + 0.1f, y + 0.22f}, kWorkYellow,
                  Color::Hex(0xc98c00));
    }
    // The back wall: a lattice on a dark plate.
    art->Rect({-h.x, -h.y}, {back, h.y}, Color::Hex(0x2d323a), Color::Hex(0x22262d));
    Kit::Truss(*art, {(-h.x + back) * 0.5f, -h.y}, {(-h.x + back) * 0.5f, h.y}, back + h.x, 8,
               {0.07f, kBar, Color::Hex(0x5a626e), Color::Hex(0x444b56), false, true});
    // The jaws above and below the mouth, striped along their inner lips.
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {back - kHair, s * jaw}, {h.x, s * h.y}, Color::Hex(0x3b4250), kSteel.deep);
        Box(*art, {-h.x, s * (h.y - 0.06f)}, {h.x, s * h.y}, Color::Hex(0x5a626e),
            Color::Hex(0x5a626e));
        Kit::HazardStripe(*art, {back, s > 0 ? jaw : -jaw - 0.1f},
                          {h.x, s > 0 ? jaw + 0.1f : -jaw});
        Box(*art, {h.x - 0.12f, s * (jaw + 0.1f)}, {h.x, s * (h.y - 0.06f)}, kSteel.mid,
            kSteel.dark);
        // Guide lights along each jaw, brightest at the mouth.
        for (float x : {-0.15f, 0.2f}) {
            Lamp(*art, {x, s * (jaw + 0.21f)}, 0.12f, kGuideGreen.WithAlpha(0.6f));
        }
        Lamp(*art, {h.x - 0.2f, s * (jaw + 0.21f)}, 0.18f, kGuideGreen);
    }
    return art;
}

// ---- Build drones -------------------------------------------------------------------------------

ArtRef BuildSiteArt::BuildDrone() {
    auto art = std::make_shared<Art>("BuildDrone");
    const Color yellowLit = Color::Hex(0xffd54a), yellowDark = Color::Hex(0xc98c00);
    // The grabber under the body: a wrist and two claws bent inwards, orange-tipped.
    art->Rect({-0.05f, -0.33f}, {0.05f, -0.15f}, kSteel.dark);
    for (float s : {-1.0f, 1.0f}) {
        art->Line({s * 0.04f, -0.35f}, {s * 0.16f, -0.44f}, 0.06f, Color::Hex(0x4a525e));
        art->Line({s * 0.16f, -0.44f}, {s * 0.09f, -0.51f}, 0.055f, Color::Hex(0x4a525e));
        art->Circle({s * 0.09f, -0.51f}, 0.035f, kOrange);
    }
    art->Circle({0, -0.34f}, 0.065f, kSteel.face, kSteel.dark);
    // The thrusters: a pod at each lower corner with its pair of bells (one behind the other)
    // blowing outwards and down.
    for (float s : {-1.0f, 1.0f}) {
        const Vec2 exit{s * kBuildDroneNozzle.x, kBuildDroneNozzle.y};
        const Vec2 out = Vec2{s, -1} * (1 / std::sqrt(2.0f));
        Nozzle(*art, exit + Vec2{-s * 0.05f, 0.03f}, out, 0.05f, 0.09f);
        Nozzle(*art, exit, out, 0.065f, 0.11f);
        art->Circle(exit - out * 0.17f, 0.085f, Color::Hex(0x6b7380), kSteel.dark);
    }
    // Bumpers at the sides.
    for (float s : {-1.0f, 1.0f}) {
        Box(*art, {s * 0.36f, -0.07f}, {s * 0.5f, 0.15f}, Color::Hex(0x4a525e), kSteel.deep);
        Box(*art, {s * 0.47f, -0.05f}, {s * 0.5f, 0.13f}, kSteel.face, kSteel.mid);
    }
    // The yellow body, striped along its belly, with a dark sensor visor.
    art->Polygon({{{-0.4f, -0.1f}, yellowDark},
                  {{-0.3f, -0.2f}, yellowDark},
                  {{0.3f, -0.2f}, yellowDark},
                  {{0.4f, -0.1f}, yellowDark},
                  {{0.4f, 0.16f}, kWorkYellow},
                  {{0.3f, 0.26f}, yellowLit},
                  {{-0.3f, 0.26f}, yellowLit},
                  {{-0.4f, 0.16f}, kWorkYellow}});
    Kit::HazardStripe(*art, {-0.3f, -0.2f}, {0.3f, -0.11f});
    art->Rect({-0.27f, 0.01f}, {0.27f, 0.16f}, Color::Hex(0x2a3140), Color::Hex(0x141820));
    art->Glow({0.12f, 0.085f}, 0.1f, Color::Hex(0x5ce1ff, 0.8f));
    art->Circle({0.12f, 0.085f}, 0.035f, Color::Hex(0xd8f8ff));
    art->Rect({-0.22f, 0.11f}, {-0.04f, 0.135f}, Color::White().WithAlpha(0.25f));
    // The beacon on its mast.
    art->Rect({-0.03f, 0.25f}, {0.03f, 0.36f}, kSteel.dark);
    Lamp(*art, {0, 0.39f}, 0.15f, kAmber);
    return art;
}

// ---- The delivered payload ----------------------------------------------------------------------

ArtRef BuildSiteArt::PayloadBody() {
    auto art = std::make_shared<Art>("BuildPayloadBody");
    // The canister as it rides on the drone.
    art->Rect(kCanisterMin, kCanisterMax, CanisterFace(kCanisterMax.y),
              CanisterFace(kCanisterMin.y));
    art->Rect({kCanisterMin.x, kBandLow}, {kCanisterMax.x, kBandHigh}, kOrange);
    art->Rect({-0.2f, kCanisterMax.y}, {0.2f, 0.6f}, Color::Hex(0x56606e));
    // The rails the door slides along, and the cargo bay it uncovers: dark, lit from above,
    // the folded module inside strapped to its shelf.
    for (float s : {-1.0f, 1.0f}) {
        art->Rect({kCanisterMin.x, s * (kDoorHalf.y + 0.005f)},
                  {kDoorHalf.x, s * (kDoorHalf.y + 0.05f)}, kSteel.face);
    }
    const Vec2 bay = kDoorHalf - Vec2{0.02f, 0.02f};
    art->Rect(bay * -1.0f, bay, Color::Hex(0x2d333c), kBay);
    art->Glow({0, bay.y - 0.06f}, 0.22f, Color::Hex(0xffe2a8, 0.45f));
    art->Rect({-0.2f, -0.22f}, {0.2f, 0.14f}, Color::Hex(0xb8c1cd), Color::Hex(0x7d8796));
    art->Rect({-0.2f, -0.07f}, {0.2f, -0.02f}, Color::Hex(0xc46a12));
    art->Rect({-bay.x, -0.27f}, {bay.x, -0.22f}, kSteel.mid);
    return art;
}

ArtRef BuildSiteArt::PayloadDoor() {
    auto art = std::make_shared<Art>("BuildPayloadDoor");
    // A panel of the canister's own face and band, framed so that it reads as a separate
    // piece as it slides away, with a grip at its leading edge.
    art->Rect(kDoorHalf * -1.0f, kDoorHalf, kSteel.face);
    const Vec2 face = kDoorHalf - Vec2{0.035f, 0.035f};
    art->Rect(face * -1.0f, face, CanisterFace(face.y), CanisterFace(-face.y));
    art->Rect({-face.x, kBandLow}, {face.x, kBandHigh}, kOrange);
    art->Line({face.x - 0.07f, 0.12f}, {face.x - 0.07f, 0.24f}, 0.06f, kSteel.dark);
    art->Line({face.x - 0.07f, -0.16f}, {face.x - 0.07f, -0.26f}, 0.06f, kSteel.dark);
    return art;
}

}  // namespace oy
