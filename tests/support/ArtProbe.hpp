#pragma once
// Helpers for tests that look at rasterised arts: the pixel at an art-space point, and several
// arts put together into one (each at its own place and scale), the way sprites of separate
// parts are drawn over each other in a scene, earlier arts underneath.

#include <cmath>
#include <cstdint>

#include "platform/render/Art.hpp"
#include "scenes/art/kit/PartsKit.hpp"

namespace oy::test {

struct ArtPixel {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const ArtPixel&) const = default;
};

inline ArtPixel Unpack(std::uint32_t p) {
    return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>((p >> 16) & 0xff), static_cast<int>(p >> 24)};
}

// The pixel at column x, row y (rows top to bottom); clear outside the image.
inline ArtPixel PixelAt(const ArtImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {};
    return Unpack(image.pixels[static_cast<std::size_t>(y) * image.width + x]);
}

// The pixel whose area holds an art-space point.
inline ArtPixel PixelAt(const ArtImage& image, Vec2 art) {
    const int x = static_cast<int>(std::floor((art.x - image.min.x) * image.pixelsPerUnit));
    const int row = static_cast<int>(std::floor((art.y - image.min.y) * image.pixelsPerUnit));
    return PixelAt(image, x, image.height - 1 - row);
}

// Appends a copy of `part`'s elements to `into`, scaled about the part's pivot and moved so
// that the pivot stands at `at`.
inline void AddArt(Art& into, const Art& part, Vec2 at, float scale = 1) {
    PartsKit::Stamp(into, part, at, 0, {scale, scale});
}

}  // namespace oy::test
