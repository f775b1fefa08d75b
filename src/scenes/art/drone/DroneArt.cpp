#include "scenes/art/drone/DroneArt.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/HullShading.hpp"

namespace oy {
namespace {

constexpr Color kWhite = Color::Hex(0xf5f7fa);
constexpr Color kRed = Color::Hex(0xd8392b);
constexpr Color kDarkRed = Color::Hex(0x9c2a20);
constexpr Color kBlue = Color::Hex(0x1f5fd1);
constexpr Color kOrange = Color::Hex(0xf28a1e);
constexpr Color kCharcoal = Color::Hex(0x2d323a);
constexpr Color kSteel = Color::Hex(0x59616d);
constexpr Color kGrey = Color::Hex(0x7d8590);

// The nose's half width at a fraction t of its height (0 at its foot, 1 at the tip): an
// ogive, full at the foot and coming to a fine point.
float NoseHalfWidth(float t) {
    return ShowcaseVehicleArt::kRocketHalfWidth * std::pow(std::max(0.0f, 1 - t * t), 0.62f);
}

// The outline of the nose between fractions t0 and t1 of its height.
std::vector<Vec2> NoseOutline(float foot, float height, float t0, float t1) {
    std::vector<Vec2> right, outline;
    const int steps = 16;
    for (int i = 0; i <= steps; ++i) {
        const float t = t0 + (t1 - t0) * static_cast<float>(i) / steps;
        right.push_back({NoseHalfWidth(t), foot + height * t});
    }
    outline = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        if (it->x > 1e-4f) outline.push_back({-it->x, it->y});
    }
    return outline;
}

}  // namespace

ArtRef ShowcaseVehicleArt::Rocket() {
    auto art = std::make_shared<Art>("ShowcaseRocket");
    const float w = kRocketHalfWidth;
    const float f = kRocketFinReach;

    // Fins behind the body, darker at their outer edge.
    for (float side : {-1.0f, 1.0f}) {
        art->Polygon({{{side * (w - 0.05f), 2.75f}, kRed},
                      {{side * f, 1.05f}, kDarkRed},
                      {{side * f, 0.2f}, kDarkRed},
                      {{side * (w - 0.05f), 0.7f}, kRed}});
    }
    // The engine bell, lit from the left.
    art->Polygon({{{-0.56f, 0}, Color::Hex(0x8a929e)},
                  {{0.56f, 0}, Color::Hex(0x30353d)},
                  {{0.33f, 0.72f}, Color::Hex(0x30353d)},
                  {{-0.33f, 0.72f}, Color::Hex(0x8a929e)}});
    art->Line({-0.54f, 0.04f}, {0.54f, 0.04f}, 0.08f, Color::Hex(0xb3bac4));
    // Engine skirt and the first stage, with its black roll pattern and a blue band.
    art->Polygon({{-0.79f, 0.64f}, {0.79f, 0.64f}, {w, 1.18f}, {-w, 1.18f}}, kCharcoal);
    art->Rect({-w, 1.12f}, {w, 5.26f}, kWhite);
    art->Rect({-w, 1.16f}, {0, 1.78f}, Color::Hex(0x23272e));
    art->Rect({0, 1.76f}, {w, 2.38f}, Color::Hex(0x23272e));
    for (float y : {2.95f, 3.75f}) art->Line({-w, y}, {w, y}, 0.035f, Color::Hex(0xc6cdd6));
    art->Rect({-w, 4.35f}, {w, 4.8f}, kBlue);
    art->Rect({-w, 4.32f}, {w, 4.37f}, Color::Hex(0x17479e));
    // Interstage with an orange ring.
    art->Rect({-w, 5.22f}, {w, 5.82f}, kCharcoal);
    art->Rect({-w, 5.48f}, {w, 5.56f}, kOrange);
    // Second stage: an orange band and the yard's emblem, a planet in its ring.
    art->Rect({-w, 5.78f}, {w, 8.06f}, kWhite);
    art->Rect({-w, 7.25f}, {w, 7.62f}, kOrange);
    art->Circle({0, 6.52f}, 0.33f, kBlue);
    art->Circle({0, 6.52f}, 0.22f, Color::White());
    art->Circle({0, 6.52f}, 0.13f, kBlue);
    art->Line({-0.31f, 6.4f}, {0.31f, 6.64f}, 0.05f, kOrange);
    HullShading::Roundness(*art, {{0.79f, 0.64f}, {w, 1.18f}, {w, 8.06f}});

    // The nose fairing: white, a red tip, a seam down the middle where its halves part.
    const float foot = 8.04f, noseHeight = kRocketHeight - foot;
    art->Polygon(NoseOutline(foot, noseHeight, 0, 1), kWhite);
    art->Polygon(NoseOutline(foot, noseHeight, 0.78f, 1), kRed);
    std::vector<Vec2> profile;
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f;
        profile.push_back({NoseHalfWidth(t), foot + noseHeight * t});
    }
    HullShading::Roundness(*art, profile);
    art->Line({0.02f, foot + 0.1f}, {0.02f, foot + noseHeight * 0.74f}, 0.03f,
              Color::Hex(0xb9c1cc));
    art->Rect({-w - 0.02f, 7.98f}, {w + 0.02f, 8.09f}, Color::Hex(0xc9d0d9));
    return art;
}

ArtRef ShowcaseVehicleArt::Exhaust() {
    auto art = std::make_shared<Art>("ShowcaseExhaust");
    const float d = kPadDeckY;
    const Color hot = Color::Hex(0xffc23a, 0.95f);
    const Color outer = Color::Hex(0xff6a12, 0.7f);
    art->Glow({0, d * 0.45f}, 1.9f, Color::Hex(0xff8a2a, 0.45f));
    art->Polygon({{{-0.5f, 0}, hot},
                  {{0.5f, 0}, hot},
                  {{0.62f, -0.35f}, hot},
                  {{0.5f, d + 0.55f}, outer},
                  {{0.58f, d + 0.25f}, outer},
                  {{1.35f, d + 0.06f}, outer.WithAlpha(0)},
                  {{1.45f, d - 0.04f}, outer.WithAlpha(0)},
                  {{-1.45f, d - 0.04f}, outer.WithAlpha(0)},
                  {{-1.35f, d + 0.06f}, outer.WithAlpha(0)},
                  {{-0.58f, d + 0.25f}, outer},
                  {{-0.5f, d + 0.55f}, outer},
                  {{-0.62f, -0.35f}, hot}});
    // The white-hot core.
    art->Polygon({{{-0.34f, 0}, Color::Hex(0xfffbe8)},
                  {{0.34f, 0}, Color::Hex(0xfffbe8)},
                  {{0.4f, -0.3f}, Color::Hex(0xfff3b0)},
                  {{0.2f, d * 0.65f}, Color::Hex(0xffe07a, 0.9f)},
                  {{0, d * 0.88f}, Color::Hex(0xffd05a, 0.6f)},
                  {{-0.2f, d * 0.65f}, Color::Hex(0xffe07a, 0.9f)},
                  {{-0.4f, -0.3f}, Color::Hex(0xfff3b0)}});
    return art;
}

ArtRef ShowcaseVehicleArt::Drone() {
    auto art = std::make_shared<Art>("ShowcaseDrone");
    const Color legs = Color::Hex(0x3b4250);
    const Color pod = Color::Hex(0x39414e);
    for (float side : {-1.0f, 1.0f}) {
        // Landing leg and foot.
        art->Line({side * 0.42f, -0.22f}, {side * 0.74f, -0.72f}, 0.09f, legs);
        art->Line({side * 0.92f, -0.74f}, {side * 0.56f, -0.74f}, 0.1f, legs);
        // Arm out to the thruster pod, the pod and its nozzle.
        art->Line({side * 0.5f, 0.0f}, {side * kDroneNozzleX, 0.02f}, 0.18f, Color::Hex(0x56606e));
        art->Polygon({{side * kDroneNozzleX - 0.17f, kDroneNozzleY},
                      {side * kDroneNozzleX + 0.17f, kDroneNozzleY},
                      {side * kDroneNozzleX + 0.11f, -0.08f},
                      {side * kDroneNozzleX - 0.11f, -0.08f}},
                     Color::Hex(0x1f242c));
        art->Circle({side * kDroneNozzleX, 0.06f}, 0.25f, Color::Hex(0x5b6574), pod);
        art->Circle({side * kDroneNozzleX, 0.06f}, 0.09f, kOrange);
    }
    // Glass canopy, then the hull over its lower half: white above, orange below.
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
    art->Line({0.24f, 0.42f}, {0.4f, 0.8f}, 0.04f, legs);
    art->Glow({0.4f, 0.82f}, 0.24f, Color::Hex(0xff4a3a, 0.8f));
    art->Circle({0.4f, 0.82f}, 0.06f, Color::Hex(0xff6a5a));
    art->Glow({-0.46f, 0.03f}, 0.14f, Color::Hex(0x5cff8a, 0.9f));
    art->Circle({-0.46f, 0.03f}, 0.045f, Color::Hex(0xc8ffd8));
    return art;
}

ArtRef ShowcaseVehicleArt::LaunchPad() {
    auto art = std::make_shared<Art>("ShowcaseLaunchPad");
    const float d = kPadDeckY;
    // The concrete block, its deck and a hazard-striped lip along the front.
    art->Polygon({{{-4.4f, d - 1.1f}, Color::Hex(0x5d6570)},
                  {{4.4f, d - 1.1f}, Color::Hex(0x5d6570)},
                  {{4.0f, d - 0.24f}, Color::Hex(0x949ca7)},
                  {{-4.0f, d - 0.24f}, Color::Hex(0x949ca7)}});
    art->Rect({-4.12f, d - 0.27f}, {4.12f, d}, Color::Hex(0xd6dce3), Color::Hex(0xa3acb7));
    art->Rect({-3.9f, d - 0.52f}, {3.9f, d - 0.36f}, Color::Hex(0xf2c230));
    for (float x = -3.85f; x + 0.3f <= 3.9f; x += 0.42f) {
        art->Polygon(
            {{x, d - 0.52f}, {x + 0.14f, d - 0.52f}, {x + 0.3f, d - 0.36f}, {x + 0.16f, d - 0.36f}},
            Color::Hex(0x23262b));
    }
    // The flame trench under the deck with its deflector, lit by the engine's fire.
    art->Polygon({{-1.05f, d - 1.1f}, {1.05f, d - 1.1f}, {0.8f, d - 0.27f}, {-0.8f, d - 0.27f}},
                 Color::Hex(0x15181c));
    art->Polygon({{-0.9f, d - 1.1f}, {0.9f, d - 1.1f}, {0, d - 0.5f}}, Color::Hex(0x3a3f47));
    art->Glow({0, d - 0.7f}, 1.15f, Color::Hex(0xff9a3c, 0.85f));
    // The launch mount: two pillars from the deck up to the rocket's skirt, clamps on top.
    for (float side : {-1.0f, 1.0f}) {
        art->Polygon({{{side * 0.8f, d}, Color::Hex(0x7a828e)},
                      {{side * 1.4f, d}, Color::Hex(0x4c535d)},
                      {{side * 1.2f, 0.6f}, Color::Hex(0x4c535d)},
                      {{side * 0.92f, 0.6f}, Color::Hex(0x7a828e)}});
        art->Rect({side * 0.86f, 0.48f}, {side * 1.24f, 0.66f}, Color::Hex(0xf2c230));
        art->Line({side * 0.95f, d + 0.3f}, {side * 1.2f, d + 0.9f}, 0.05f, Color::Hex(0x3b4250));
        // Red lights at the deck's corners.
        art->Glow({side * 3.7f, d - 0.13f}, 0.3f, Color::Hex(0xff4a3a, 0.8f));
        art->Circle({side * 3.7f, d - 0.13f}, 0.06f, Color::Hex(0xff8a7a));
    }
    // Firelight on the deck where the flame strikes it.
    art->Glow({0, d + 0.05f}, 1.8f, Color::Hex(0xffb060, 0.45f));
    return art;
}

ArtRef ShowcaseVehicleArt::ServiceTower() {
    auto art = std::make_shared<Art>("ShowcaseServiceTower");
    const Color red = Color::Hex(0xc8372d);
    const float width = 1.2f, height = 12.0f, foot = kPadDeckY;
    const float reach = kTowerArmReach;

    // The lattice from the deck up: two legs, a cross and a rung in every storey.
    const int storeys = 13;
    const float storey = (height - foot) / storeys;
    for (int i = 0; i < storeys; ++i) {
        const float y = foot + storey * static_cast<float>(i);
        art->Line({0, y}, {width, y + storey}, 0.06f, kDarkRed);
        art->Line({width, y}, {0, y + storey}, 0.06f, kDarkRed);
        art->Line({0, y}, {width, y}, 0.08f, red);
    }
    art->Line({0, foot}, {0, height}, 0.17f, red);
    art->Line({width, foot}, {width, height}, 0.17f, red);
    // The lift cage half way up.
    art->Rect({0.18f, 6.1f}, {1.02f, 6.9f}, kSteel, Color::Hex(0x474e58));
    art->Rect({0.3f, 6.45f}, {0.9f, 6.75f}, Color::Hex(0x8fe3ff));

    // The crew access arm with its white room at the end, at the fairing's height.
    art->Rect({-reach, 8.45f}, {0.05f, 8.63f}, kGrey, Color::Hex(0x5f6771));
    art->Line({-reach + 0.6f, 8.98f}, {0, 8.98f}, 0.04f, kGrey);
    for (float x = -reach + 0.7f; x < 0; x += 0.3f) {
        art->Line({x, 8.63f}, {x, 8.98f}, 0.035f, kGrey);
    }
    art->Rect({-reach, 8.6f}, {-reach + 0.62f, 9.38f}, Color::Hex(0xf1f4f8), Color::Hex(0xc9d1dc));
    art->Rect({-reach + 0.12f, 8.92f}, {-reach + 0.5f, 9.18f}, Color::Hex(0x8fe3ff));
    // The umbilical arm at the interstage, its hose coupled to the rocket's side.
    art->Rect({-reach + 0.25f, 5.38f}, {0.05f, 5.54f}, kGrey, Color::Hex(0x5f6771));
    art->Line({-reach + 0.3f, 5.4f}, {-reach + 0.04f, 5.1f}, 0.09f, Color::Hex(0x2b3038));
    art->Rect({-reach - 0.02f, 4.98f}, {-reach + 0.12f, 5.22f}, Color::Hex(0x2b3038));
    // The top: a deck, a hut with a window, the lightning mast and its warning light.
    art->Rect({-0.25f, height}, {width + 0.25f, height + 0.22f}, kGrey);
    art->Rect({0.12f, height + 0.2f}, {width - 0.12f, height + 0.8f}, Color::Hex(0xeef2f6),
              Color::Hex(0xc4ccd7));
    art->Rect({0.3f, height + 0.42f}, {width - 0.3f, height + 0.62f}, Color::Hex(0x8fe3ff));
    art->Line({width * 0.5f, height + 0.8f}, {width * 0.5f, height + 2.2f}, 0.07f,
              Color::Hex(0x9aa2ad));
    art->Glow({width * 0.5f, height + 2.25f}, 0.55f, Color::Hex(0xff3b2e, 0.75f));
    art->Circle({width * 0.5f, height + 2.25f}, 0.09f, Color::Hex(0xff8a7a));
    return art;
}

}  // namespace oy
