#pragma once
// Draws a scene's world onto an output: clears to the main camera's background, then draws every
// visible drawable of the scene (sprites, particle effects) through that camera, lowest drawing
// order first and equal orders in the order they were made. Without a camera only the clear
// happens (black). The list it sorts is kept between frames, so a warm frame allocates nothing.

#include <cstddef>
#include <vector>

namespace oy {

class Drawable;
class RenderContext;
class Scene;

class WorldRenderer {
  public:
    void Draw(const Scene& scene, RenderContext& context);

    // Drawables gathered (visible) in the last Draw.
    std::size_t LastGathered() const { return lastGathered_; }

  private:
    std::vector<Drawable*> drawables_;
    std::size_t lastGathered_ = 0;
};

// The same with one renderer kept per thread.
void DrawWorld(const Scene& scene, RenderContext& context);

}  // namespace oy
