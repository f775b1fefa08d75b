#include "scenes/art/moon/LanderArt.hpp"

#include <memory>

namespace oy {

namespace {
constexpr Color kSteelLit = Color::Hex(0xc3cad3);
constexpr Color kSteelDark = Color::Hex(0x3b4250);
constexpr Color kGreen = Color::Hex(0x4dff88);
}  // namespace

ArtRef LanderArt::Probe() {
    auto art = std::make_shared<Art>("LanderProbe");
    const Vec2 h = kProbeSize * 0.5f;
    // The collar's foot on the roof, its ring above it, the ring's guide lamp in the middle.
    art->Rect({-h.x * 0.6f, -h.y}, {h.x * 0.6f, 0}, kSteelLit, kSteelDark);
    art->Rect({-h.x, 0}, {h.x, h.y}, kSteelLit, kSteelDark);
    art->Rect({-h.x * 0.7f, h.y * 0.3f}, {h.x * 0.7f, h.y * 0.7f}, kSteelDark);
    art->Glow({0, h.y * 0.5f}, 0.3f, kGreen.WithAlpha(0.7f));
    art->Circle({0, h.y * 0.5f}, 0.08f, Color::White(), kGreen);
    return art;
}

}  // namespace oy
