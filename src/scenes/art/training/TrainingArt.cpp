#include "scenes/art/training/TrainingArt.hpp"

#include <cmath>
#include <memory>

namespace oy {
namespace {

// Enough segments that the hoop reads as round at the closest zoom.
constexpr int kHoopSegments = 64;
constexpr float kBand = 0.22f;

Vec2 OnCircle(float radius, int step, int steps) {
    const float angle = 2 * kPi * static_cast<float>(step) / static_cast<float>(steps);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

ArtRef TrainingArt::Ring(float radius) {
    auto art = std::make_shared<Art>("TrainingRing");
    // A faint glow under the band, the band, and a thin bright line along its middle.
    for (int n = 0; n < kHoopSegments; n += 4) {
        art->Glow(OnCircle(radius, n, kHoopSegments), 0.7f, Color::White().WithAlpha(0.18f));
    }
    for (int n = 0; n < kHoopSegments; ++n) {
        art->Line(OnCircle(radius, n, kHoopSegments), OnCircle(radius, n + 1, kHoopSegments), kBand,
                  Color::Hex(0xdfe8f5));
    }
    for (int n = 0; n < kHoopSegments; ++n) {
        art->Line(OnCircle(radius, n, kHoopSegments), OnCircle(radius, n + 1, kHoopSegments),
                  kBand * 0.3f, Color::White());
    }
    // Four marker lights on the hoop.
    for (int n = 0; n < 4; ++n) {
        art->Circle(OnCircle(radius, n * kHoopSegments / 4 + kHoopSegments / 8, kHoopSegments),
                    0.2f, Color::White(), Color::Hex(0xcfd8e6));
    }
    return art;
}

ArtRef TrainingArt::Arrow() {
    auto art = std::make_shared<Art>("TrainingArrow");
    art->Glow({0, 0.1f}, 0.8f, Color::White().WithAlpha(0.25f));
    art->Polygon({{0, 0.6f}, {0.5f, -0.45f}, {0, -0.2f}, {-0.5f, -0.45f}}, Color::White());
    return art;
}

}  // namespace oy
