#include "scenes/art/station/BayArt.hpp"

#include <memory>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {
constexpr Color kHull = Color::Hex(0xc9d2dd);
constexpr Color kHullDark = Color::Hex(0x6d7886);
constexpr Color kFrame = Color::Hex(0x3b4452);
constexpr Color kGuide = Color::Hex(0x52ff9a);
constexpr Color kAmber = Color::Hex(0xffb347);
constexpr Color kLamp = Color::Hex(0xfff3c4);
}  // namespace

ArtRef BayArt::Housing() {
    auto art = std::make_shared<Art>("BayHousing");
    const Vec2 half = kHousingSize * 0.5f;
    // The collar: a light box with a darker mouth frame at its underside.
    art->Rect({-half.x, -half.y + 0.25f}, {half.x, half.y}, kHull, kHullDark);
    art->Rect({-half.x + 0.2f, -half.y}, {half.x - 0.2f, -half.y + 0.3f}, kFrame);
    PartsKit::HazardStripe(*art, {-half.x, half.y - 0.22f}, {half.x, half.y});
    // Guide lights either side of the mouth.
    for (float s : {-1.0f, 1.0f}) {
        art->Glow({s * (half.x - 0.35f), -half.y + 0.15f}, 0.3f, kGuide.WithAlpha(0.6f));
        art->Circle({s * (half.x - 0.35f), -half.y + 0.15f}, 0.08f, kGuide);
    }
    return art;
}

ArtRef BayArt::Cover() {
    auto art = std::make_shared<Art>("BayCover");
    // The crossbar at the top, two arms down the drone's sides, a lamp at each arm's foot.
    art->Rect({-1.5f, 0.6f}, {1.5f, 0.8f}, kHull, kHullDark);
    for (float s : {-1.0f, 1.0f}) {
        art->Rect({s * 1.5f - 0.12f, -0.8f}, {s * 1.5f + 0.12f, 0.8f}, kHullDark, kFrame);
        art->Glow({s * 1.35f, -0.7f}, 0.45f, kLamp.WithAlpha(0.5f));
        art->Circle({s * 1.4f, -0.7f}, 0.09f, kLamp);
    }
    PartsKit::WarningLight(*art, {0, 0.7f}, 0.3f);
    return art;
}

ArtRef BayArt::StorePort() {
    auto art = std::make_shared<Art>("StorePort");
    art->Rect({-0.6f, -1.2f}, {0.6f, 1.2f}, kHull, kHullDark);
    art->Rect({-0.75f, -0.9f}, {-0.45f, 0.9f}, kFrame);
    for (float s : {-1.0f, 1.0f}) {
        art->Glow({-0.6f, s * 0.95f}, 0.3f, kAmber.WithAlpha(0.6f));
        art->Circle({-0.6f, s * 0.95f}, 0.08f, kAmber);
    }
    return art;
}

}  // namespace oy
