#pragma once
// The space backdrop: every frame it grows and shrinks with the camera zoom and scrolls its
// texture with the vehicle in focus (lander, rocket or drone; other focuses keep the last
// scroll), one art size per 4000 units flown. Drawn at the very back (sorting order -200).
// Uses the Sprite on its own object, which should tile its art and fill the view: the zoom rule
// makes the backdrop's box smaller than the view at the closest zooms.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Sprite;
class StaticsnVariables;

class StandardScrollingTexture : public Script {
  public:
    float ymovement = 0;
    float xmovement = 0;
    Vec2 offset;  // the texture offset last set
    Ref<StaticsnVariables> staticsnvariables;
    float x = 70;  // the backdrop's scale at zoom 0
    float y = 30;

    static constexpr float kScalePerZoom = 9;
    static constexpr float kAspect = 2.3333333f;
    static constexpr float kUnitsPerMovement = 8000;
    static constexpr float kOffsetPerMovement = 2;
    static constexpr int kSortingOrder = -200;

    // The backdrop's local scale (x, y) at a zoom, given its scale at zoom 0.
    static Vec2 ScaleAt(float nearfar, float baseX, float baseY);
    // Scales the backdrop object and sets its sprite's offset and order (shared with the
    // mission-two backdrop).
    static void ApplyBackdrop(Transform& transform, Sprite& sprite, Vec2 scale, Vec2 offset);

    void OnCreate() override;
    void OnFrame() override;

  private:
    Ref<Sprite> sprite_;
};

}  // namespace oy
