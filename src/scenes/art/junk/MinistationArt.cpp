#include "scenes/art/junk/MinistationArt.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {

namespace {

using K = PartsKit;

// A faded white hull: the ministation has hung in orbit for years.
constexpr Color kHull = Color::Hex(0xd9dbd6);
constexpr Color kSteel = Color::Hex(0x8d939c);
constexpr Color kDark = Color::Hex(0x2a2f38);
constexpr Color kGlass = Color::Hex(0x9fe6ff);
constexpr Color kGold = Color::Hex(0xd4a531);
constexpr Color kCell = Color::Hex(0x1d3b7a);
constexpr Color kCellLine = Color::Hex(0x5f7fbf);
constexpr Color kFuel = Color::Hex(0xe8782a);

// The accent band of each kind, which tells the kinds apart at a glance.
Color AccentOf(MinistationArt::Module kind) {
    using M = MinistationArt::Module;
    switch (kind) {
        case M::Airlock:
            return Color::Hex(0x3a7bd5);
        case M::Lab:
            return Color::Hex(0x9c27b0);
        case M::Hab:
            return Color::Hex(0x4caf50);
        case M::CommandPod:
            return Color::Hex(0xe53935);
        case M::CommPod:
            return Color::Hex(0xffeb3b);
        case M::StorePod:
            return Color::Hex(0xff9800);
    }
    return kHull;
}

// A module's hull seen from the side, lit from above: a rounded box, its corners in the colour
// of their height, so the shade runs from the lit top to the dark underside.
void Hull(Art& art, float length, float radius, Color lit, Color shade) {
    const float h = length * 0.5f;
    const float c = std::min(radius * 0.8f, length * 0.3f);
    const Vec2 corners[] = {
        {h - c, radius - c}, {-h + c, radius - c}, {-h + c, -radius + c}, {h - c, -radius + c}};
    std::vector<ArtVertex> outline;
    for (int corner = 0; corner < 4; ++corner) {
        const auto from = static_cast<float>(corner * 90);
        for (const Vec2 p : K::Arc(corners[corner], c, from, from + 90, 6)) {
            outline.push_back({p, shade.Lerp(lit, (p.y + radius) / (2 * radius))});
        }
    }
    art.Polygon(std::move(outline));
}

// A cylinder module: the hull, a highlight along its top, a band of `accent` around its middle,
// seams every `ringEvery` units and a grey docking collar at each end.
void Cylinder(Art& art, float length, float radius, Color body, Color accent, float ringEvery) {
    const float h = length * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        const float end = side * (h + 0.04f);
        art.Rect({std::min(end, end - side * 0.12f), -radius * 0.55f},
                 {std::max(end, end - side * 0.12f), radius * 0.55f}, kSteel,
                 K::Shade(kSteel, 0.6f));
    }
    Hull(art, length, radius, K::Shade(body, 1.08f), K::Shade(body, 0.62f));
    art.Line({-h * 0.8f, radius * 0.68f}, {h * 0.8f, radius * 0.68f}, radius * 0.08f,
             K::Shade(body, 1.2f));
    for (float x = -h + ringEvery; x < h - 0.05f; x += ringEvery) {
        art.Line({x, -radius * 0.9f}, {x, radius * 0.9f}, 0.018f, K::Shade(body, 0.75f));
    }
    art.Rect({-length * 0.1f, -radius * 0.99f}, {length * 0.1f, radius * 0.99f},
             K::Shade(accent, 1.05f), K::Shade(accent, 0.6f));
}

// Small round windows along the hull's lit side.
void Windows(Art& art, float from, float to, int count, float y, float r) {
    for (int i = 0; i < count; ++i) {
        const float x =
            from + (to - from) * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        art.Circle({x, y}, r * 1.35f, kDark);
        art.Circle({x, y}, r, kGlass, K::Shade(kGlass, 0.55f));
    }
}

// Crinkled gold foil over a box: a gold fill with diagonal creases of lighter and darker gold.
void GoldFoil(Art& art, Vec2 lo, Vec2 hi) {
    art.Rect(lo, hi, K::Shade(kGold, 1.15f), K::Shade(kGold, 0.7f));
    const float w = hi.x - lo.x;
    for (int i = 1; i < 5; ++i) {
        const float x = lo.x + w * static_cast<float>(i) / 5.0f;
        art.Line({x, hi.y}, {x - w * 0.12f, lo.y}, 0.012f, K::Shade(kGold, i % 2 ? 1.3f : 0.55f));
    }
}

// A solar wing along y from `root` out to `tip` (either direction): a mast with the cells in a
// grid of `rows` on either side of it, framed in grey.
void SolarWing(Art& art, Vec2 root, float tipY, float halfWidth, int rows) {
    const float lo = std::min(root.y, tipY), hi = std::max(root.y, tipY);
    art.Rect({root.x - halfWidth - 0.03f, lo - 0.03f}, {root.x + halfWidth + 0.03f, hi + 0.03f},
             kSteel);
    art.Rect({root.x - halfWidth, lo}, {root.x + halfWidth, hi}, K::Shade(kCell, 1.3f),
             K::Shade(kCell, 0.8f));
    for (int i = 1; i < rows; ++i) {
        const float y = lo + (hi - lo) * static_cast<float>(i) / static_cast<float>(rows);
        art.Line({root.x - halfWidth, y}, {root.x + halfWidth, y}, 0.014f, kCellLine);
    }
    for (float x : {-0.5f, 0.5f}) {
        art.Line({root.x + x * halfWidth, lo}, {root.x + x * halfWidth, hi}, 0.014f, kCellLine);
    }
    art.Line({root.x, lo}, {root.x, hi}, 0.05f, K::Shade(kSteel, 1.2f));
}

}  // namespace

MinistationArt::Size MinistationArt::SizeOf(Module kind) {
    switch (kind) {
        case Module::Airlock:
            return {0.9f, 0.3f};
        case Module::Lab:
            return {1.5f, 0.38f};
        case Module::Hab:
            return {1.3f, 0.48f};
        case Module::CommandPod:
            return {1.0f, 0.42f};
        case Module::CommPod:
            return {0.8f, 0.32f};
        case Module::StorePod:
            return {1.1f, 0.4f};
    }
    return {1, 0.4f};
}

ArtRef MinistationArt::Core(float spineEnd) {
    auto art = std::make_shared<Art>("MinistationCore");
    // The spine: a truss from the node out past the last module, which the modules hide until
    // they are salvaged.
    const K::TrussStyle truss{0.035f, 0.022f, kSteel, K::Shade(kSteel, 0.8f), false, true};
    K::Truss(*art, {kSpineStart - 0.1f, 0}, {spineEnd, 0}, 0.34f,
             std::max(2, static_cast<int>((spineEnd - kSpineStart) / 0.5f)), truss);
    // Radiator fins on the spine's far end, angled out.
    for (float side : {-1.0f, 1.0f}) {
        art->Polygon({{spineEnd - 0.9f, side * 0.17f},
                      {spineEnd - 0.2f, side * 0.17f},
                      {spineEnd - 0.35f, side * 1.0f},
                      {spineEnd - 0.75f, side * 1.0f}},
                     Color::Hex(0xeef0f2));
        art->Line({spineEnd - 0.55f, side * 0.2f}, {spineEnd - 0.55f, side * 0.95f}, 0.02f, kSteel);
    }
    // Two pairs of solar wings across the spine: large ones off the node, smaller ones on a
    // beam halfway out.
    const float mid = (kSpineStart + spineEnd) * 0.5f;
    for (float side : {-1.0f, 1.0f}) {
        art->Line({0, side * 0.4f}, {0, side * 0.8f}, 0.1f, kSteel);
        SolarWing(*art, {0, side * 0.8f}, side * 5.6f, 0.6f, 12);
        art->Line({mid, side * 0.15f}, {mid, side * 0.75f}, 0.08f, kSteel);
        SolarWing(*art, {mid, side * 0.75f}, side * 3.4f, 0.42f, 7);
    }
    // The node: a sphere with four ports, an equipment bay in gold foil and an antenna.
    GoldFoil(*art, {-0.45f, -0.62f}, {0.45f, -0.3f});
    art->Circle({0, 0}, 0.55f, K::Shade(kHull, 1.1f), K::Shade(kHull, 0.55f));
    for (const Vec2 port : {Vec2{0.55f, 0}, Vec2{-0.55f, 0}, Vec2{0, 0.55f}, Vec2{0, -0.55f}}) {
        art->Circle(port, 0.14f, kSteel, K::Shade(kSteel, 0.5f));
    }
    Windows(*art, -0.25f, 0.25f, 2, 0.22f, 0.06f);
    art->Line({-0.25f, 0.45f}, {-0.6f, 1.1f}, 0.025f, kSteel);
    art->Circle({-0.6f, 1.1f}, 0.05f, Color::Hex(0xff4d3a));
    return art;
}

ArtRef MinistationArt::ModulePicture(Module kind) {
    auto art = std::make_shared<Art>("MinistationModule");
    const Size size = SizeOf(kind);
    const float r = size.radius, h = size.length * 0.5f;
    const Color accent = AccentOf(kind);
    switch (kind) {
        case Module::Airlock:
            Cylinder(*art, size.length, r, kHull, accent, 0.3f);
            // The hatch and the handrails beside it.
            art->Circle({h * 0.45f, 0}, r * 0.62f, kSteel, K::Shade(kSteel, 0.5f));
            art->Circle({h * 0.45f, 0}, r * 0.42f, kDark);
            art->Line({-h * 0.8f, r * 0.85f}, {-h * 0.2f, r * 0.85f}, 0.025f, kGold);
            art->Line({-h * 0.8f, -r * 0.85f}, {-h * 0.2f, -r * 0.85f}, 0.025f, kGold);
            break;
        case Module::Lab:
            Cylinder(*art, size.length, r, kHull, accent, 0.25f);
            Windows(*art, -h * 0.85f, -h * 0.3f, 3, r * 0.35f, 0.045f);
            Windows(*art, h * 0.3f, h * 0.85f, 3, r * 0.35f, 0.045f);
            GoldFoil(*art, {-h * 0.6f, -r * 0.9f}, {-h * 0.25f, -r * 0.35f});
            art->Rect({h * 0.3f, -r * 0.85f}, {h * 0.75f, -r * 0.4f}, Color::Hex(0xf2f2ee),
                      K::Shade(kSteel, 0.9f));
            break;
        case Module::Hab:
            // Inflated: soft ribs across a fat hull, and a ring of round windows.
            Cylinder(*art, size.length, r, Color::Hex(0xe9e4d4), accent, 0.16f);
            Windows(*art, -h * 0.8f, h * 0.8f, 4, r * 0.1f, 0.07f);
            break;
        case Module::CommandPod:
            Cylinder(*art, size.length, r, Color::Hex(0xc9ccd1), accent, 0.5f);
            Windows(*art, -h * 0.7f, -h * 0.2f, 2, r * 0.3f, 0.07f);
            // Four-nozzle thruster quads at the hull's top and bottom edges.
            for (float side : {-1.0f, 1.0f}) {
                art->Rect({h * 0.35f, side > 0 ? r * 0.8f : -r * 1.15f},
                          {h * 0.75f, side > 0 ? r * 1.15f : -r * 0.8f}, kSteel);
                for (float x : {h * 0.42f, h * 0.68f}) {
                    art->Circle({x, side * r * 1.15f}, 0.04f, kDark);
                }
            }
            break;
        case Module::CommPod:
            // A mast with a dish aimed up and two whip antennas.
            art->Line({0, r * 0.8f}, {0, r * 2.1f}, 0.04f, kSteel);
            art->Polygon(K::Arc({0, r * 3.2f}, r * 1.3f, 200, 340, 12), Color::Hex(0xf4f4f0));
            art->Line({0, r * 2.1f}, {0, r * 2.6f}, 0.025f, kSteel);
            art->Line({-h * 0.7f, -r * 0.8f}, {-h * 0.9f, -r * 2.2f}, 0.018f, kSteel);
            art->Line({h * 0.7f, -r * 0.8f}, {h * 0.9f, -r * 2.0f}, 0.018f, kSteel);
            Cylinder(*art, size.length, r, kHull, accent, 0.2f);
            GoldFoil(*art, {-h * 0.7f, -r * 0.8f}, {-h * 0.2f, -r * 0.2f});
            break;
        case Module::StorePod:
            Cylinder(*art, size.length, r, Color::Hex(0xb7ab9a), accent, 0.27f);
            // Two cargo hatches with hazard stripes at their sills.
            for (float x : {-h * 0.55f, h * 0.55f}) {
                art->Rect({x - 0.15f, -r * 0.5f}, {x + 0.15f, r * 0.45f}, K::Shade(kSteel, 0.8f),
                          K::Shade(kSteel, 0.55f));
                K::HazardStripe(*art, {x - 0.15f, -r * 0.7f}, {x + 0.15f, -r * 0.5f});
            }
            break;
    }
    return art;
}

ArtRef MinistationArt::FuelPod() {
    auto art = std::make_shared<Art>("MinistationFuelPod");
    const float h = kFuelPodLength * 0.5f, r = kFuelPodRadius;
    // A strut to the node, the tank with its bands, a valve and a pipe.
    art->Line({h - 0.05f, 0}, {h + 0.2f, 0}, 0.12f, kSteel);
    art->Circle({-h + r, 0}, r, K::Shade(kFuel, 1.1f), K::Shade(kFuel, 0.55f));
    art->Circle({h - r, 0}, r, K::Shade(kFuel, 1.1f), K::Shade(kFuel, 0.55f));
    art->Rect({-h + r, -r}, {h - r, r}, K::Shade(kFuel, 1.1f), K::Shade(kFuel, 0.55f));
    for (float x : {-h * 0.4f, h * 0.4f}) {
        art->Rect({x - 0.04f, -r}, {x + 0.04f, r}, kSteel, K::Shade(kSteel, 0.5f));
    }
    K::HazardStripe(*art, {-0.15f, -r * 0.3f}, {0.15f, r * 0.3f});
    art->Circle({-h * 0.7f, r * 0.95f}, 0.06f, kDark);
    art->Line({-h * 0.7f, r * 0.95f}, {h * 0.7f, r * 0.95f}, 0.025f, kSteel);
    return art;
}

}  // namespace oy
