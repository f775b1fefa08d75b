#pragma once
// Draws one whole frame of a scene: the world through its main camera, then its interface on
// top. The window and the headless screenshots both draw through here, so what a screenshot
// shows is what the window shows. Every kSweepEvery frames it lets the context free the
// textures of arts no scene uses any more (those of a scene that was unloaded).

#include "platform/render/WorldRenderer.hpp"

namespace oy {

class RenderContext;
class Scene;

class SceneRenderer {
  public:
    void Draw(const Scene& scene, RenderContext& context);

    static constexpr int kSweepEvery = 150;

  private:
    WorldRenderer world_;
    int framesToSweep_ = kSweepEvery;
};

}  // namespace oy
