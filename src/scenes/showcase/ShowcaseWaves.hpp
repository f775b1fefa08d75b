#pragma once
// Scrolls a tiled sprite's picture sideways, a steady drift of waves along the sea: every frame
// it moves the sprite's texture offset on by `speed` (fractions of the art's width per second),
// wrapping round at 1 so the offset never grows. Without a sprite on its object it does nothing.

#include "platform/Script.hpp"

namespace oy {

class Sprite;

class ShowcaseWaves : public Script {
  public:
    explicit ShowcaseWaves(float speed) : speed_(speed) {}

    float Speed() const { return speed_; }

    void OnCreate() override;
    void OnFrame() override;

  private:
    float speed_;
    Sprite* sprite_ = nullptr;  // on this script's own object, so it lives exactly as long
};

}  // namespace oy
