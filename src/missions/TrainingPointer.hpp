#pragma once
// The arrow that points from the drone to the next ring of the training course while that ring
// is off the screen: it stands kDistance from the drone's centre, on the line to the ring, and
// hides once the ring is in view or the course is finished.
//
// "Off the screen" is judged on the design canvas (1280 x 720) through the main camera's view,
// with kEdgeMargin pixels of slack, so a ring whose middle has left the screen still gets the
// arrow. The drone's place is the blackboard's telemetry (cmdmodx, cmdmody). World units;
// the arrow's picture points along its own up axis.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Camera;
class TrainingCourse;

class TrainingPointer : public Script {
  public:
    Ref<Camera> camera;          // (scene) the main camera
    ObjectHandle arrow;          // (scene) the arrow's picture
    Ref<TrainingCourse> course;  // found on creation

    // Just outside the drone's picture (about 1.4 units across).
    static constexpr float kDistance = 2.6f;
    static constexpr Vec2 kCanvas{1280, 720};
    static constexpr float kEdgeMargin = 40;

    void OnCreate() override;
    void OnFrame() override;

  private:
    void Point(bool shown, Vec2 at, float angle);
};

}  // namespace oy
