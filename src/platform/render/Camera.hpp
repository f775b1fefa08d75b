#pragma once
// The camera that shows the world: it looks from its object's position, turned by its object's
// angle about the screen axis, and shows OrthographicSize() world units from the centre to the
// top edge of the screen. The first camera made in a scene is its main camera.
//
// The game's main zoom control speaks of a focal length, as a lens does: a longer focal length
// shows less. The default focal length kReferenceFocalLength shows as much as an orthographic
// size of the same number; halving it shows twice as much (the backdrop grows with the zoom out
// in step with it).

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
    void SetOrthographicSize(float size);
    static constexpr float kReferenceFocalLength = 11.5f;
    // Focal lengths below this are taken as it, so a zoom control at its end cannot make the
    // view endless.
    static constexpr float kShortestFocalLength = 1.0f;
    float FocalLength() const { return focal_; }
    void SetFocalLength(float length);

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
    float focal_ = kReferenceFocalLength;
    Color background_ = Color::Hex(0x0b1a3a);
};

}  // namespace oy
