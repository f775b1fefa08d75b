#pragma once
// The drifting star field behind the main menu: every frame tick it moves the texture offset of
// the Sprite on its own object a tiny step (fixed per tick, not per second) and keeps that
// sprite at the back (sorting order -200). The sprite should tile its art.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Sprite;

class MainSpaceScroller : public Script {
  public:
    float ymovement = 0;
    float xmovement = 0;
    Vec2 offset;  // the texture offset last set
    float x = 0;  // not used
    float y = 0;  // not used

    // Offset steps per frame tick, in fractions of the art's size.
    static constexpr float kXStep = 0.00001f;
    static constexpr float kYStep = 0.000001f;
    static constexpr int kSortingOrder = -200;

    void OnFrame() override;

  private:
    Ref<Sprite> sprite_;
};

}  // namespace oy
