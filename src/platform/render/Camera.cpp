/*
 * Keeps a camera's zoom as a linked pair, visible half-height and focal length, and converts
 * points between world units and output pixels. Both conversions start from View(), so they share
 * one position, angle and scale.
 */
#include "platform/render/Camera.hpp"

#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"

namespace oy {

Camera* Camera::Main(const Scene& scene) {
    for (const auto& object : scene.Objects()) {
        if (!object->IsActive()) continue;
        if (Camera* camera = object->Get<Camera>()) return camera;
    }
    return nullptr;
}

void Camera::SetOrthographicSize(float size) {
    // The floor keeps size_ above zero, because the next line and PixelsPerUnit() divide by it.
    size_ = size > 0.01f ? size : 0.01f;
    focal_ = kReferenceFocalLength * kReferenceFocalLength / size_;
}

void Camera::SetFocalLength(float length) {
    // Kept unclamped, so a length of 0.5 reads back as 0.5 while size_ is worked out from 1,
    // giving 132.25.
    focal_ = length;
    const float lens = length > kShortestFocalLength ? length : kShortestFocalLength;
    size_ = kReferenceFocalLength * kReferenceFocalLength / lens;
}

WorldView Camera::View(float outputWidth, float outputHeight) const {
    WorldView view;
    view.cameraPosition = Owner().transform.Position().XY();
    view.cameraAngle = Owner().transform.Angle();
    view.pixelsPerUnit = PixelsPerUnit(outputHeight);
    view.outputSize = {outputWidth, outputHeight};
    return view;
}

Vec2 Camera::WorldToScreen(Vec2 world, float outputWidth, float outputHeight) const {
    return View(outputWidth, outputHeight).ToScreen(world);
}

Vec2 Camera::ScreenToWorld(Vec2 screen, float outputWidth, float outputHeight) const {
    const WorldView view = View(outputWidth, outputHeight);
    // Undoes ToScreen() in reverse order, flipping y back to up; the top centre pixel becomes
    // local (0, size_) before the turn.
    const Vec2 local{(screen.x - outputWidth * 0.5f) / view.pixelsPerUnit,
                     (outputHeight * 0.5f - screen.y) / view.pixelsPerUnit};
    return view.cameraPosition + Rotate(local, view.cameraAngle);
}

}  // namespace oy
