#pragma once
// Draws one whole frame of a scene: the world through its main camera, then its interface on
// top. The window and the headless screenshots both draw through here, so what a screenshot
// shows is what the window shows.
//
// It also keeps the output's textures to what is in use: every kSweepEvery drawn frames, and
// whenever another scene has been loaded, the context frees the textures of arts no scene uses
// any more (those of an unloaded scene) and takes back the texts' textures that were replaced
// or whose labels went. A headless run draws only the frames it takes pictures of, so there
// the sweep on a scene change is the one that matters.

#include "platform/render/WorldRenderer.hpp"

namespace oy {

class RenderContext;
class Scene;

class SceneRenderer {
  public:
    void Draw(const Scene& scene, RenderContext& context);
    // Call once a frame, drawn or not, with the director's LoadCount(): when it differs from
    // the last call's (a scene was loaded or reloaded) the old scene's textures are freed now.
    void FollowSceneLoads(int loadCount, RenderContext& context);

    static constexpr int kSweepEvery = 150;

  private:
    void Sweep(RenderContext& context);

    WorldRenderer world_;
    int framesToSweep_ = kSweepEvery;
    int loadCount_ = -1;
};

}  // namespace oy
