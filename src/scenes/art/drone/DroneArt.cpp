#include "scenes/art/drone/DroneArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "scenes/art/junk/MinistationArt.hpp"

namespace oy {
namespace {

constexpr Color kWhite = Color::Hex(0xf5f7fa);
constexpr Color kOrange = Color::Hex(0xf28a1e);
constexpr Color kLegs = Color::Hex(0x3b4250);
constexpr Color kNozzle = Color::Hex(0x1f242c);
constexpr Color kNozzleRim = Color::Hex(0x8a94a3);

// A small nozzle whose exit centre is `exit`, pointing along `out` (a unit vector).
void Nozzle(Art& art, Vec2 exit, Vec2 out, float halfWidth) {
    const Vec2 side{-out.y, out.x};
    const Vec2 throat = exit - out * 0.12f;
    art.Polygon({exit + side * halfWidth, exit - side * halfWidth,
                 throat - side * (halfWidth * 0.6f), throat + side * (halfWidth * 0.6f)},
                kNozzle);
    art.Line(exit + side * halfWidth, exit - side * halfWidth, 0.03f, kNozzleRim);
}

// A solar wing of `cells` cells from `from` along +x or -x.
void SolarWing(Art& art, Vec2 from, float direction, int cells, Color color) {
    for (int i = 0; i < cells; ++i) {
        const float x0 = from.x + direction * (0.05f + 0.22f * static_cast<float>(i));
        const float x1 = x0 + direction * 0.19f;
        art.Rect({std::min(x0, x1), from.y - 0.16f}, {std::max(x0, x1), from.y + 0.16f}, color);
    }
    art.Line(from, {from.x + direction * (0.05f + 0.22f * static_cast<float>(cells)), from.y},
             0.03f, Color::Hex(0xb8c0cc));
}

}  // namespace

ArtRef DroneArt::Drone() {
    auto art = std::make_shared<Art>("Drone");
    const Color pod = Color::Hex(0x39414e);
    for (float side : {-1.0f, 1.0f}) {
        // Arm out to the thruster pod, the pod and its four nozzles.
        art->Line({side * 0.5f, 0.0f}, {side * kNozzleX, 0.02f}, 0.18f, Color::Hex(0x56606e));
        Nozzle(*art, {side * kNozzleX, kNozzleY}, {0, -1}, 0.15f);
        Nozzle(*art, {side * kNozzleX, kTopNozzleY}, {0, 1}, 0.1f);
        Nozzle(*art, {side * kSideNozzle.x, kSideNozzle.y}, {side, 0}, 0.1f);
        art->Circle({side * kNozzleX, 0.06f}, 0.25f, Color::Hex(0x5b6574), pod);
        art->Circle({side * kNozzleX, 0.06f}, 0.09f, kOrange);
    }
    // The main engine's bell under the hull.
    art->Polygon({{-0.26f, kMainNozzleY}, {0.26f, kMainNozzleY}, {0.13f, -0.26f}, {-0.13f, -0.26f}},
                 Color::Hex(0x2a2f38));
    art->Line({-0.26f, kMainNozzleY}, {0.26f, kMainNozzleY}, 0.04f, kNozzleRim);
    // Glass canopy with its two shoulder nozzles, then the hull over its lower half: white
    // above, orange below.
    for (float side : {-1.0f, 1.0f}) {
        Nozzle(*art, {side * kCornerNozzle.x, kCornerNozzle.y}, {side, 0}, 0.07f);
    }
    art->Circle({0, 0.12f}, 0.4f, Color::Hex(0xc4f1ff), Color::Hex(0x2f86c8));
    art->Circle({-0.13f, 0.33f}, 0.09f, Color::White().WithAlpha(0.85f),
                Color::White().WithAlpha(0.1f));
    art->Polygon({{{-0.74f, 0.05f}, kWhite},
                  {{-0.6f, 0.17f}, Color::White()},
                  {{0.6f, 0.17f}, Color::White()},
                  {{0.74f, 0.05f}, kWhite},
                  {{0.6f, -0.2f}, Color::Hex(0xc9d1dc)},
                  {{0.3f, -0.33f}, Color::Hex(0xc9d1dc)},
                  {{-0.3f, -0.33f}, Color::Hex(0xc9d1dc)},
                  {{-0.6f, -0.2f}, Color::Hex(0xc9d1dc)}});
    art->Polygon({{-0.7f, -0.07f},
                  {0.7f, -0.07f},
                  {0.6f, -0.2f},
                  {0.3f, -0.33f},
                  {-0.3f, -0.33f},
                  {-0.6f, -0.2f}},
                 kOrange);
    // Antenna with a red beacon, and a green status light.
    art->Line({0.24f, 0.42f}, {0.4f, 0.8f}, 0.04f, kLegs);
    art->Glow({0.4f, 0.82f}, 0.24f, Color::Hex(0xff4a3a, 0.8f));
    art->Circle({0.4f, 0.82f}, 0.06f, Color::Hex(0xff6a5a));
    art->Glow({-0.46f, 0.03f}, 0.14f, Color::Hex(0x5cff8a, 0.9f));
    art->Circle({-0.46f, 0.03f}, 0.045f, Color::Hex(0xc8ffd8));
    return art;
}

ArtRef DroneArt::LandingLeg(bool left) {
    auto art = std::make_shared<Art>(left ? "DroneLeftLeg" : "DroneRightLeg");
    const float inwards = left ? 1.0f : -1.0f;
    // The strut from the foot up to the pod, a brace half-way, and the foot pad.
    art->Line({0, 0.04f}, {inwards * 0.11f, 0.41f}, 0.07f, kLegs);
    art->Line({inwards * 0.02f, 0.16f}, {inwards * 0.14f, 0.22f}, 0.05f, kLegs);
    art->Line({-0.11f, 0.03f}, {0.11f, 0.03f}, 0.06f, kLegs);
    return art;
}

ArtRef DroneArt::Parachute() {
    auto art = std::make_shared<Art>("DroneParachute");
    const float top = kParachuteY;
    // Shroud lines from the canopy's rim down to the drone's shoulders.
    for (float side : {-1.0f, 1.0f}) {
        art->Line({side * 1.5f, top - 0.3f}, {side * 0.3f, 0.35f}, 0.025f, Color::Hex(0xd8dde4));
        art->Line({side * 0.6f, top - 0.2f}, {side * 0.15f, 0.4f}, 0.025f, Color::Hex(0xd8dde4));
    }
    // The canopy in orange and white gores.
    const Color gores[] = {kOrange, kWhite, kOrange, kWhite, kOrange};
    for (int i = 0; i < 5; ++i) {
        const float x0 = -1.5f + 0.6f * static_cast<float>(i);
        const float lift = 0.35f - 0.12f * std::abs(static_cast<float>(i) - 2.0f);
        art->Polygon(
            {{x0, top - 0.3f}, {x0 + 0.6f, top - 0.3f}, {x0 + 0.6f, top + lift}, {x0, top + lift}},
            gores[i]);
    }
    return art;
}

ArtRef DroneArt::DamageMark(int index) {
    auto art = std::make_shared<Art>("DroneDamage" + std::to_string(index + 1));
    // Spread over the hull and the pods, in the order they appear as the condition drops.
    constexpr Vec2 kAt[kDamageMarks] = {{-0.35f, -0.15f}, {0.3f, -0.05f},  {0.9f, 0.1f},
                                        {-0.9f, 0.0f},    {0.05f, -0.25f}, {-0.55f, 0.08f},
                                        {0.55f, -0.15f},  {0.15f, 0.3f},   {-0.2f, 0.05f}};
    const Vec2 at = kAt[index % kDamageMarks];
    const Color soot = Color::Hex(0x1a1410, 0.75f);
    art->Circle(at, 0.11f, soot, Color::Hex(0x1a1410, 0.0f));
    // A crack with a branch.
    const float turn = (index % 2 == 0) ? 1.0f : -1.0f;
    art->Line(at + Vec2{-0.1f, 0.06f * turn}, at + Vec2{0.02f, -0.02f}, 0.025f,
              Color::Hex(0x0c0c0c));
    art->Line(at + Vec2{0.02f, -0.02f}, at + Vec2{0.12f, 0.05f * turn}, 0.02f,
              Color::Hex(0x0c0c0c));
    art->Line(at + Vec2{0.02f, -0.02f}, at + Vec2{0.05f, -0.1f}, 0.018f, Color::Hex(0x0c0c0c));
    return art;
}

ArtRef DroneArt::CarriedPicture(Carried kind) {
    auto art = std::make_shared<Art>("DroneCarried" + std::to_string(static_cast<int>(kind)));
    const Color silver = Color::Hex(0xc9d1dc);
    const Color gold = Color::Hex(0xd9a93a);
    const Color solar = Color::Hex(0x2b4f9e);
    switch (kind) {
        case Carried::Payload:
            // The construction payload lifted from Earth: a white canister with an orange band.
            art->Rect({-0.45f, -0.55f}, {0.45f, 0.45f}, kWhite, silver);
            art->Rect({-0.45f, -0.1f}, {0.45f, 0.05f}, kOrange);
            art->Rect({-0.2f, 0.45f}, {0.2f, 0.6f}, Color::Hex(0x56606e));
            break;
        case Carried::Satellite1:
        case Carried::Satellite2:
        case Carried::Satellite3: {
            // Three looks: gold foil with blue wings, silver with long wings, a dish carrier.
            const int look = static_cast<int>(kind) - static_cast<int>(Carried::Satellite1);
            const Color body = look == 1 ? silver : gold;
            SolarWing(*art, {-0.3f, 0}, -1, look == 1 ? 3 : 2, solar);
            SolarWing(*art, {0.3f, 0}, 1, look == 1 ? 3 : 2, solar);
            art->Rect({-0.3f, -0.3f}, {0.3f, 0.3f}, body, body.Lerp(Color::Black(), 0.3f));
            if (look == 2) art->Circle({0, 0.45f}, 0.22f, kWhite, silver);
            break;
        }
        case Carried::Telescope:
            art->Rect({-0.25f, -0.8f}, {0.25f, 0.6f}, kWhite, silver);
            art->Rect({-0.28f, 0.55f}, {0.28f, 0.8f}, Color::Hex(0x2a2f38));
            SolarWing(*art, {-0.25f, -0.3f}, -1, 2, solar);
            SolarWing(*art, {0.25f, -0.3f}, 1, 2, solar);
            break;
        // The modules salvaged from the ministation: the ministation's own pictures.
        case Carried::Airlock:
            return MinistationArt::ModulePicture(MinistationArt::Module::Airlock);
        case Carried::Hab:
            return MinistationArt::ModulePicture(MinistationArt::Module::Hab);
        case Carried::Lab:
            return MinistationArt::ModulePicture(MinistationArt::Module::Lab);
        case Carried::CommandPod:
            return MinistationArt::ModulePicture(MinistationArt::Module::CommandPod);
        case Carried::StorePod:
            return MinistationArt::ModulePicture(MinistationArt::Module::StorePod);
        case Carried::CommPod:
            return MinistationArt::ModulePicture(MinistationArt::Module::CommPod);
    }
    return art;
}

}  // namespace oy
