#pragma once
// The build drones' moves, shared by the build animations: a part or a drone moved along one or
// two world axes towards a goal, one step of AnimationController::animationspeed a frame tick,
// and a part fitted to its marker (turned, put in place, grown to the marker's scale).
//
// Units: world units per step, AnimationController::animationrotation degrees per turn, scale
// steps of the caller's size.

#include "platform/Math.hpp"

namespace oy {

class Transform;

class PartCarrying {
  public:
    // One leg of a path: the world axis (0 x, 1 y) and the way along it (+1 or -1).
    struct Leg {
        int axis;
        float way;
    };
    static constexpr Leg kLeft{0, -1}, kRight{0, 1}, kDown{1, -1}, kUp{1, 1};

    // Moves `moving` one step along the first leg while it is short of `goal` on that axis,
    // else along the second; true when it is short on neither. `local` compares the local
    // position with the goal instead of the world position.
    static bool MoveInLegs(Transform& moving, Vec3 goal, Leg first, Leg second, bool local = false);
    // The same along one leg.
    static bool MoveInLeg(Transform& moving, Vec3 goal, Leg leg) {
        return MoveInLegs(moving, goal, leg, leg);
    }

    // One frame of fitting a part to its marker: while the z component of its rotation
    // quaternion is below the marker's it turns counter-clockwise; then it takes the marker's
    // rotation and position and grows by `scaleStep`, x first, then y. True once it has the
    // marker's scale.
    static bool FitToMarker(Transform& part, const Transform& marker, float scaleStep);
};

}  // namespace oy
