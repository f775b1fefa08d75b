#pragma once
// One exhaust smoke puff: a random size on creation and a life of 150 frames.

#include "platform/Script.hpp"

namespace oy {

class StandardRocketSmokScript : public Script {
  public:
    float scale = 0;
    int life = 0;

    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 0.9f;
    static constexpr int kLife = 150;

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace oy
