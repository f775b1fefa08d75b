#pragma once
// The fade from black when a scene opens: a full-screen panel whose image goes from opaque to
// clear by 0.02 alpha per frame (about 50 frames), then hides.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Image;
class SceneObject;

class FadingPanel : public Script {
  public:
    ObjectHandle fadepanelgo;  // scene-supplied: the full-screen panel
    Ref<Image> fadePanel;      // its image (taken from the panel at start when not supplied)
    float alpha = 0;           // 1 opaque, 0 clear
    bool triggerfade = false;  // never set

    static constexpr float kStep = 0.02f;

    void OnStart() override;
    void OnFrame() override;

    // One frame of a cover's fade, shared with the mission board's cover: the image takes
    // `alpha` (its colour kept), then alpha drops by kStep while above 0; at 0 or below the
    // panel hides.
    static void FadeStep(SceneObject& panel, Image& image, float& alpha);
};

}  // namespace oy
