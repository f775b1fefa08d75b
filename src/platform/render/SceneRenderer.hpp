#pragma once
// Draws one whole frame of a scene: the world through its main camera, then its interface on
// top. The window and the headless screenshots both draw through here, so what a screenshot
// shows is what the window shows.

#include "platform/render/WorldRenderer.hpp"

namespace oy {

class RenderContext;
class Scene;

class SceneRenderer {
public:
    void Draw(const Scene& scene, RenderContext& context);

private:
    WorldRenderer world_;
};

}  // namespace oy
