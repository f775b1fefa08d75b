/*
 * Draw clears the context, renders the interface and copies the result into a pixel buffer, and
 * the reading methods look only at that copy. Draw must therefore run before At or InkAround, and
 * again after a scene change. Coordinates are output pixels, which differ from logical ones when
 * the output is larger than the canvas.
 */
#pragma once
// A software-rendered output for interface tests: draws a scene's interface over a plain
// background into an off-screen surface and reads the pixels back.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Scene.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/UiRenderer.hpp"

namespace oy::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
    int Sum() const { return r + g + b; }
};

inline bool Near(Rgb a, Rgb b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

inline Rgb ToRgb(Color c) {
    return {Color::Byte(c.r), Color::Byte(c.g), Color::Byte(c.b)};
}

class UiTestCanvas {
  public:
    // The context is built on the target's renderer, so target_ must stay declared before
    // context_: members are initialised in that order and destroyed in reverse.
    explicit UiTestCanvas(int width = 1280, int height = 720)
        : target_(width, height), context_(target_.Renderer()) {}

    RenderContext& Context() { return context_; }
    const OffscreenTarget& Target() const { return target_; }
    Vec2 CanvasSize() const { return context_.CanvasSize(); }

    void Draw(const Scene& scene, Color background = Color::Black()) {
        context_.Clear(background);
        UiRenderer::DrawInterface(scene, context_);
        pixels_ = target_.ReadPixels();
    }

    // Output pixels.
    Rgb At(int x, int y) const {
        // Rows are stored one after another, with red in the lowest byte. Before the first Draw
        // the buffer is empty and at() throws; an x past the width would read from the next row
        // instead.
        const std::uint32_t p = pixels_.at(static_cast<std::size_t>(y) * target_.Width() + x);
        return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
                static_cast<int>((p >> 16) & 0xff)};
    }
    Rgb At(Vec2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }

    // Pixels that differ from the background by more than `threshold` (summed over channels),
    // inside and outside an output-pixel rectangle.
    struct Ink {
        int inside = 0, outside = 0;
        // Start values that the first ink pixel replaces. Without ink inside, min stays above max,
        // so check `inside` before using the bounds.
        int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;  // of the ink inside
    };
    Ink InkAround(const Rect& box, Rgb background, int threshold = 30) const {
        Ink ink;
        for (int y = 0; y < target_.Height(); ++y) {
            for (int x = 0; x < target_.Width(); ++x) {
                const Rgb c = At(x, y);
                const int d = std::abs(c.r - background.r) + std::abs(c.g - background.g) +
                              std::abs(c.b - background.b);
                // With the default 30, (10, 10, 10) on black sums to 30 and is not ink, while (11,
                // 10, 10) is.
                if (d <= threshold) continue;
                const bool in = box.Contains({static_cast<float>(x), static_cast<float>(y)});
                if (!in) {
                    ++ink.outside;
                    continue;
                }
                ++ink.inside;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
        return ink;
    }

  private:
    OffscreenTarget target_;
    RenderContext context_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace oy::test
