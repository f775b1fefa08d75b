#pragma once
// The wave strip along the shore: bobs up and down between local heights -11.72 and -10.72 and
// sways sideways between local x 1633.2 and 1639.2, 0.01 per frame in world space.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Waves : public Script {
  public:
    ObjectHandle waves;  // scene-supplied: the wave strip
    float movementspeed = 0.01f;
    int int1 = 0;  // 1 while sinking
    int int2 = 0;  // 1 while moving left

    static constexpr float kLowY = -11.72f;
    static constexpr float kHighY = -10.72f;
    static constexpr float kLeftX = 1633.2f;
    static constexpr float kRightX = 1639.2f;

    void OnFrame() override;
};

}  // namespace oy
