#include "scenes/art/drone/DroneArt.hpp"

#include <memory>

namespace oy {
namespace {

constexpr Color kWhite = Color::Hex(0xf5f7fa);
constexpr Color kOrange = Color::Hex(0xf28a1e);

}  // namespace

ArtRef DroneArt::Drone() {
    auto art = std::make_shared<Art>("Drone");
    const Color legs = Color::Hex(0x3b4250);
    const Color pod = Color::Hex(0x39414e);
    for (float side : {-1.0f, 1.0f}) {
        // Landing leg and foot.
        art->Line({side * 0.42f, -0.22f}, {side * 0.74f, -0.72f}, 0.09f, legs);
        art->Line({side * 0.92f, -0.74f}, {side * 0.56f, -0.74f}, 0.1f, legs);
        // Arm out to the thruster pod, the pod and its nozzle.
        art->Line({side * 0.5f, 0.0f}, {side * kNozzleX, 0.02f}, 0.18f, Color::Hex(0x56606e));
        art->Polygon({{side * kNozzleX - 0.17f, kNozzleY},
                      {side * kNozzleX + 0.17f, kNozzleY},
                      {side * kNozzleX + 0.11f, -0.08f},
                      {side * kNozzleX - 0.11f, -0.08f}},
                     Color::Hex(0x1f242c));
        art->Circle({side * kNozzleX, 0.06f}, 0.25f, Color::Hex(0x5b6574), pod);
        art->Circle({side * kNozzleX, 0.06f}, 0.09f, kOrange);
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

}  // namespace oy
