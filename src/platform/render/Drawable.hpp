#pragma once
// Something drawn in the world (a sprite, a particle effect): it has a sorting order and draws
// itself through the camera's view. The world renderer gathers every drawable of the scene's
// active objects each frame and draws them lowest order first, equal orders in creation order.

#include "platform/Math.hpp"

namespace oy {

class RenderContext;

// How the world maps onto the output this frame.
struct WorldView {
    Vec2 cameraPosition;
    float cameraAngle = 0;    // degrees, counter-clockwise
    float pixelsPerUnit = 1;  // output pixels per world unit
    Vec2 outputSize;          // pixels

    // World point to output pixel (y down).
    Vec2 ToScreen(Vec2 world) const {
        const Vec2 local = Rotate(world - cameraPosition, -cameraAngle);
        return {outputSize.x * 0.5f + local.x * pixelsPerUnit,
                outputSize.y * 0.5f - local.y * pixelsPerUnit};
    }
    // A world angle as seen on screen (degrees counter-clockwise).
    float ToScreenAngle(float worldAngle) const { return worldAngle - cameraAngle; }
};

// Numbers drawables in the order they are made (shared by every kind of drawable, so equal
// orders keep creation order across sprites and particle effects).
inline unsigned long NextDrawSequence() {
    static unsigned long counter = 0;
    return ++counter;
}

class Drawable {
  public:
    virtual ~Drawable() = default;
    virtual int DrawOrder() const = 0;
    virtual unsigned long DrawSequence() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void DrawWorld(RenderContext& context, const WorldView& view) = 0;
};

}  // namespace oy
