#pragma once
// The space backdrop of mission two: like StandardScrollingTexture, but it always scrolls with
// the drone.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Sprite;
class StaticsnVariables;

class Mission2ScrollingSpace : public Script {
  public:
    float ymovement = 0;
    float xmovement = 0;
    Vec2 offset;  // the texture offset last set
    Ref<StaticsnVariables> staticsnvariables;
    float x = 70;  // the backdrop's scale at zoom 0
    float y = 30;

    void OnCreate() override;
    void OnFrame() override;

  private:
    Ref<Sprite> sprite_;
};

}  // namespace oy
