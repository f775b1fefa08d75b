#pragma once
// Pictures of what a renderer drew, as PNG files; and an off-screen target for headless runs: a
// software renderer drawing into a surface of its own, so screenshots need no window, no display
// and no video subsystem.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;

namespace oy {

// Reads the renderer's output (width x height pixels) and writes it as an opaque PNG. Reports
// a failure on the debug log and returns false.
bool SavePng(SDL_Renderer* renderer, int width, int height, const std::string& file);

class OffscreenTarget {
  public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // False when SDL could not make the surface or the renderer (then Renderer() is null).
    bool IsValid() const { return renderer_ != nullptr; }
    SDL_Renderer* Renderer() const { return renderer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    bool SavePng(const std::string& file) const;
    // What was drawn so far: RGBA pixels (0xAABBGGRR, as ArtImage), rows top to bottom.
    std::vector<std::uint32_t> ReadPixels() const;

  private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace oy
