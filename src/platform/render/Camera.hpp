#pragma once
// The camera that shows the world: it looks from its object's position, turned by its object's
// angle about the screen axis, and shows OrthographicSize() world units from the centre to the
// top edge of the screen (the zoom; the game's "focal length" sets the same value). The first
// camera made in a scene is its main camera.

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/Drawable.hpp"

namespace oy {

class Scene;

class Camera : public Component {
public:
    explicit Camera(float orthographicSize = 11.5f) : size_(orthographicSize) {}

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size > 0.01f ? size : 0.01f; }
    // The game's zoom control speaks of a focal length; it is the same half-height.
    float FocalLength() const { return size_; }
    void SetFocalLength(float length) { SetOrthographicSize(length); }

    Color Background() const { return background_; }
    void SetBackground(Color color) { background_ = color; }

    // The scene's main camera (the first active one), or null.
    static Camera* Main(const Scene& scene);

    // World to output pixels for an output of the given size, and back.
    Vec2 WorldToScreen(Vec2 world, float outputWidth, float outputHeight) const;
    Vec2 ScreenToWorld(Vec2 screen, float outputWidth, float outputHeight) const;
    float PixelsPerUnit(float outputHeight) const { return outputHeight / (2 * size_); }
    // How the world maps onto an output of the given size through this camera.
    WorldView View(float outputWidth, float outputHeight) const;

private:
    float size_;
    Color background_ = Color::Hex(0x0b1a3a);
};

}  // namespace oy
