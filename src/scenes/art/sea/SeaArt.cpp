#include "scenes/art/sea/SeaArt.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <memory>
#include <vector>

#include "scenes/art/kit/PartsKit.hpp"

namespace oy {
namespace {

// The sea reaches this far left and right of the origin, as far as the sky.
constexpr float kWest = -70, kEast = 70;

constexpr float kTwoPi = 2 * kPi;

}  // namespace

Color SeaArt::SeaColor(float y) {
    const float t = std::clamp((kHorizonY - y) / (kHorizonY - kSeaBottomY), 0.0f, 1.0f);
    return Color::Hex(0x3f9ddd).Lerp(Color::Hex(0x0b3569), t);
}

ArtRef SeaArt::Sea() {
    auto art = std::make_shared<Art>("Sea");
    art->Rect({kWest, kSeaBottomY}, {kEast, kHorizonY}, SeaColor(kHorizonY), SeaColor(kSeaBottomY));
    // A bright line where the sea meets the sky.
    art->Rect({kWest, kHorizonY - 0.15f}, {kEast, kHorizonY + 0.02f}, Color::Hex(0xd6efff, 0.9f),
              Color::Hex(0x7cc3ef, 0.0f));
    return art;
}

ArtRef SeaArt::NearSea() {
    auto art = std::make_shared<Art>("NearSea");
    art->Rect({kWest, kSeaBottomY}, {kEast, kNearSeaY}, SeaColor(kNearSeaY), SeaColor(kSeaBottomY));
    return art;
}

ArtRef SeaArt::Depths(float floorY) {
    auto art = std::make_shared<Art>("Depths");
    art->Rect({kWest, floorY}, {kEast, kSeaBottomY}, SeaColor(kSeaBottomY));
    art->SetPixelsPerUnit(1);  // one colour: a small texture, stretched, shows it all the same
    return art;
}

ArtRef SeaArt::WaveStrip(float width, float period, float height, Color crest, Color body,
                         Color foam) {
    auto art = std::make_shared<Art>("WaveStrip");
    // A part of a wave at the end would break the surface where one strip meets the next.
    assert(std::fabs(width / period - std::round(width / period)) < 1e-3f &&
           "a wave strip holds a whole number of waves");
    const float half = width * 0.5f;
    const float amplitude = height * 0.16f;
    const float level = height * 0.1f;
    const float step = period / 16;
    const int steps = static_cast<int>(std::lround(width / step));
    // The wave's surface: a sine with sharpened crests; the strip fades into the sea below.
    auto surface = [&](float x) {
        const float s = std::sin((x + half) / period * kTwoPi);
        return level + amplitude * (s > 0 ? s * s * 0.6f + s * 0.4f : s * 0.8f);
    };
    std::vector<Vec2> top;
    top.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const float x = -half + static_cast<float>(i) * step;
        top.push_back({x, surface(x)});
    }
    // Opaque from the surface down to just below the middle (hiding the edge of a sea behind
    // it), then fading into the sea.
    const float solid = -height * 0.15f;
    PartsKit::Band(*art, top, solid, crest, body);
    art->Rect({-half, -height * 0.5f}, {half, solid + 0.01f}, body, body.WithAlpha(0));
    // Foam on each crest: short strokes hugging the top of the wave. They stay inside the strip
    // so the tile repeats seamlessly.
    const int waves = static_cast<int>(std::lround(width / period));
    for (int k = 0; k < waves; ++k) {
        const float peak = -half + (static_cast<float>(k) + 0.25f) * period;
        const float reach = period * 0.16f;
        Vec2 previous{peak - reach, surface(peak - reach) - height * 0.02f};
        for (int j = 1; j <= 4; ++j) {
            const float x = peak - reach + reach * 2 * static_cast<float>(j) / 4;
            const Vec2 next{x, surface(x) - height * 0.02f};
            art->Line(previous, next, height * 0.07f, foam);
            previous = next;
        }
    }
    // Keeps the box exactly one strip: width by height, whatever the strokes reach.
    art->Rect({-half, height * 0.5f - 0.001f}, {half, height * 0.5f}, Color::Clear());
    art->SetPixelsPerUnit(24);  // crisp crests; a 120-unit strip stays within 4096 pixels
    return art;
}

}  // namespace oy
