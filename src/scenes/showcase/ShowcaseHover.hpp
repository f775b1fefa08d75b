#pragma once
// A gentle hover for the Showcase scene's drone: it bobs up and down and sways a little from
// side to side about the place it was put, leaning into the sway. Time is the scene's clock,
// so every run shows the same motion.

#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class ShowcaseHover : public Script {
  public:
    // World units up and down and from side to side; the lean in degrees at full sway.
    float bob = 0.35f;
    float sway = 0.2f;
    float lean = 5.0f;

    void OnStart() override;
    void OnFrame() override;

  private:
    Vec3 home_;
};

}  // namespace oy
