/*
 * Steers one arrow each frame from the course's next ring. OnFrame asks the course for that ring,
 * projects its position through the camera to decide whether it is in view, and takes the drone's
 * position from the blackboard to find the direction. Point then applies the result to the
 * picture.
 */
#include "missions/TrainingPointer.hpp"

#include <cmath>

#include "missions/TrainingCourse.hpp"
#include "missions/TrainingRing.hpp"
#include "platform/render/Camera.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void TrainingPointer::OnCreate() {
    course = FindScript<TrainingCourse>();
}

void TrainingPointer::OnFrame() {
    const TrainingCourse* training = Need(course, "TrainingCourse");
    const TrainingRing* ring = training ? training->NextRing() : nullptr;
    const Camera* view = Need(camera, "camera");
    if (!ring || !view) {
        Point(false, {}, 0);
        return;
    }
    const Vec2 target = ring->Owner().transform.Position().XY();
    const Vec2 onScreen = view->WorldToScreen(target, kCanvas.x, kCanvas.y);
    // With the margin, x from -40 to 1320 and y from -40 to 760 count as in view.
    const bool inView = onScreen.x >= -kEdgeMargin && onScreen.x <= kCanvas.x + kEdgeMargin &&
                        onScreen.y >= -kEdgeMargin && onScreen.y <= kCanvas.y + kEdgeMargin;
    const Vec2 drone{StaticsnVariables::cmdmodx, StaticsnVariables::cmdmody};
    const Vec2 way = target - drone;
    const float length = std::hypot(way.x, way.y);
    // The length test also protects the division below: a drone exactly on the ring gives length 0
    // and returns here.
    if (inView || length <= kDistance) {
        Point(false, {}, 0);
        return;
    }
    // A ring straight to the right gives along (1, 0) and an angle of -90 degrees, a clockwise
    // quarter turn; one to the left gives +90.
    const Vec2 along = way * (1 / length);
    // The picture points up: a heading of 0 degrees is +y, counter-clockwise positive.
    const float angle = std::atan2(-along.x, along.y) * kRadToDeg;
    Point(true, drone + along * kDistance, angle);
}

void TrainingPointer::Point(bool shown, Vec2 at, float angle) {
    SceneObject* picture = Need(arrow, "arrow");
    if (!picture) return;
    picture->SetActive(shown);
    if (!shown) return;
    picture->transform.SetPosition({at.x, at.y, 0});
    picture->transform.SetEulerAngles({0, 0, angle});
}

}  // namespace oy
