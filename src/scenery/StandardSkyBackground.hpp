#pragma once
// The blue sky over the launch site: fades out as the main camera climbs. Fully blue at height 0
// and below, losing 0.001 alpha per unit of height, gone from 1000 up.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class Sprite;

class StandardSkyBackground : public Script {
  public:
    Ref<Sprite> coloralpha;    // the sky sprite (taken from its own object at start when not given)
    float alpha = 1;           // the sky's current alpha
    ObjectHandle cameramain1;  // scene-supplied: the main camera object
    float cameramain1y = 0;    // the camera height last seen

    static constexpr float kFadePerUnit = 0.001f;
    static constexpr float kGoneHeight = 1000;

    // The sky's alpha at a camera height.
    static float AlphaAt(float height);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace oy
