#pragma once
// The sea: every physics tick its texture drifts to the right by 1/50 of the art per second of
// scene time, drawn just behind the shore (sorting order -49). Uses the Sprite on its own object,
// which should tile its art.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Sprite;

class StandardStaticSea : public Script {
  public:
    Vec2 offset;  // the texture offset last set

    static constexpr float kSecondsPerArt = 50;
    static constexpr int kSortingOrder = -49;

    void OnPhysics() override;

  private:
    Ref<Sprite> sprite_;
};

}  // namespace oy
