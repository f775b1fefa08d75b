/*
 * Moves or fits a transform a little per call and keeps no state of its own: progress is read back
 * from the transform each time, so a caller repeats the call until it gets true.
 */
#include "animations/PartCarrying.hpp"

#include "platform/Transform.hpp"
#include "state/AnimationController.hpp"

namespace oy {

namespace {

using A = AnimationController;

float Along(Vec3 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

bool PartCarrying::MoveInLegs(Transform& moving, Vec3 goal, Leg first, Leg second, bool local) {
    const Vec3 at = local ? moving.LocalPosition() : moving.Position();
    for (const Leg& leg : {first, second}) {
        const float now = Along(at, leg.axis), target = Along(goal, leg.axis);
        // The way along the axis decides what counts as short: going down, y 3.0 moves towards
        // 2.0, while y 1.9 is done. The last step may overshoot slightly, and that is left as it
        // is.
        if (leg.way < 0 ? now > target : now < target) {
            const float step = leg.way * A::animationspeed;
            moving.Translate(leg.axis == 0 ? Vec3{step, 0, 0} : Vec3{0, step, 0}, Space::World);
            return false;
        }
    }
    return true;
}

bool PartCarrying::FitToMarker(Transform& part, const Transform& marker, float scaleStep) {
    if (part.Rotation().z < marker.Rotation().z) {
        part.Rotate(A::animationrotation);
        return false;
    }
    part.SetEulerAngles(marker.EulerAngles());
    part.SetPosition(marker.Position());
    Vec3 scale = part.LocalScale();
    const Vec3 full = marker.LocalScale();
    if (scale.x < full.x) {
        scale.x += scaleStep;
    } else if (scale.y < full.y) {
        scale.y += scaleStep;
    } else {
        // The steps may pass the marker's scale, so the exact one is set at the end.
        part.SetLocalScale(full);
        return true;
    }
    part.SetLocalScale(scale);
    return false;
}

}  // namespace oy
