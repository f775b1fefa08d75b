#pragma once
// Draws a scene's interface over the world: every widget of the scene's active objects, in
// hierarchy order (parents before children, siblings in creation order, root objects in the
// scene's order), faded by the panel groups above them. Call it after the world is drawn.

namespace oy {

class RenderContext;
class Scene;

class UiRenderer {
  public:
    static void DrawInterface(const Scene& scene, RenderContext& context);
};

}  // namespace oy
