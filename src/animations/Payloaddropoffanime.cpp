/*
 * Plays a payload's set-down as a small state machine driven by the frame tick. Activation places
 * the payload, shuts the door and picks one of two plays by the build stage; buildcounter then
 * holds the current step of that play. A step function that returns true has moved something and
 * keeps the step for another frame, while false lets buildcounter go on. Both plays end in Finish,
 * which publishes the result through AnimationController and stops the frame work until the next
 * activation.
 */
#include "animations/Payloaddropoffanime.hpp"

#include "platform/SceneObject.hpp"
#include "state/AnimationController.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {

using A = AnimationController;

float Speed() {
    return A::animationspeed;
}

}  // namespace

void Payloaddropoffanime::OnActivate() {
    buildcounter = 0;
    drone1position = 0;
    drone2position = 0;
    staticsnvariables = FindScript<StaticsnVariables>();

    // The payload takes over where the drone's carried payload was last published, not where
    // the drone is.
    if (SceneObject* taken = Need(payload, "payload")) {
        // Position and rotation come from static values, so they must have been published before
        // this object is activated.
        taken->transform.SetPosition(StaticsnVariables::docketpayloadvector3);
        taken->transform.SetEulerAngles(StaticsnVariables::docketpayloadrotation.ToEuler());
    }
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->payloaddropoff = true;  // the drone hides the payload it carried
    }
    // Each delivery arrives with its door shut: the object is used again for every stage, and the
    // last drop-off left the door open.
    if (SceneObject* door = Need(payloaddoor, "payloaddoor")) {
        // Taken once only, before a play has moved the door; taken again on a later activation it
        // would record the open position left by the previous drop-off.
        if (!doorclosed_) doorclosed_ = door->transform.LocalPosition();
        door->transform.SetLocalPosition(*doorclosed_);
    }
    // Cleared before the play starts, so a result left by the previous delivery is not taken for
    // this one; Finish sets both again.
    A::payloadinposition = false;
    A::payloadinpositionint = 0;
    Show(drone1, true, "drone1");
    Show(drone2, true, "drone2");

    if (StaticsnVariables::buildstation == 1) {
        A::payloaddropanimeint = kFirstStage;
        // The first stage has no flight to the markers and no step 0, so it starts at 1. The later
        // stages start at 0 with that flight.
        buildcounter = 1;
    } else {
        A::payloaddropanimeint = kLaterStages;
        buildcounter = 0;
    }
    beginanimationscene = true;
    beginanimationsceneint = 1;
}

void Payloaddropoffanime::OnDeactivate() {
    // Step 0 does nothing in the first-stage play. OnActivate chooses the starting step afresh.
    buildcounter = 0;
}

void Payloaddropoffanime::OnFrame() {
    // Both values must agree for a play to run; Finish clears the two together.
    if (!beginanimationscene || beginanimationsceneint != 1) return;
    if (A::payloaddropanimeint == kFirstStage) {
        FirstStageStep();
    } else if (A::payloaddropanimeint == kLaterStages) {
        LaterStageStep();
    }
}

void Payloaddropoffanime::FirstStageStep() {
    switch (buildcounter) {
        case 1:
            // The drones jump straight onto their markers here, and the next step starts a frame
            // later.
            RideMarkers();
            buildcounter = 2;
            break;
        case 2:
            // The door opens before anything else moves.
            if (OpenDoorStep()) break;
            // The drones are placed before the markers slide, so they follow one step behind. The
            // later steps go on calling RideMarkers, which closes that gap.
            RideMarkers();
            if (!SlideMarkersStep(true)) buildcounter = 3;
            break;
        case 3:
            if (!BringDownStep()) buildcounter = 4;
            break;
        case 4:
            // The placeholder copies the payload's pose, so it waits until the turn has ended with
            // the exact target angle.
            if (TurnStep()) break;
            LeavePlaceholder(dummypayload1, "dummypayload1");
            Finish();
            break;
        default:
            break;
    }
}

void Payloaddropoffanime::LaterStageStep() {
    switch (buildcounter) {
        case 0:
            // Each drone flies on its own and is marked once it arrives, after which it is not
            // moved in this step. The first to arrive waits for the other, and a missing drone or
            // marker counts as arrived.
            if (drone1position != kArrived &&
                !FlyToMarkerStep(drone1, "drone1", drone1pos, "drone1pos")) {
                drone1position = kArrived;
            }
            if (drone2position != kArrived &&
                !FlyToMarkerStep(drone2, "drone2", drone2pos, "drone2pos")) {
                drone2position = kArrived;
            }
            if (drone1position == kArrived && drone2position == kArrived) buildcounter = 1;
            break;
        case 1:
            // The flight stops within a step of the marker rather than exactly on it; this puts
            // the drones precisely in place.
            RideMarkers();
            buildcounter = 2;
            break;
        case 2:
            if (!BringDownStep()) buildcounter = 3;
            break;
        case 3:
            if (!TurnStep()) buildcounter = 4;
            break;
        case 4:
            // Here the door opens last, once the payload is down.
            if (OpenDoorStep()) break;
            switch (StaticsnVariables::buildstation) {
                case 2:
                    LeavePlaceholder(dummypayload2, "dummypayload2");
                    break;
                case 3:
                    LeavePlaceholder(dummypayload3, "dummypayload3");
                    break;
                case 4:
                    LeavePlaceholder(dummypayload4, "dummypayload4");
                    break;
                default:
                    break;  // no placeholder belongs to other stages
            }
            // Reached for any build stage, so a stage without a placeholder still completes the
            // drop-off.
            Finish();
            break;
        default:
            break;
    }
}

void Payloaddropoffanime::Finish() {
    A::payloadinposition = true;
    A::payloadinpositionint = 1;
    buildcounter = 0;
    // This value selects neither play in OnFrame, so no further step runs until OnActivate picks
    // one again.
    A::payloaddropanimeint = kFinished;
    beginanimationscene = false;
    beginanimationsceneint = 0;
}

bool Payloaddropoffanime::OpenDoorStep() {
    SceneObject* door = Need(payloaddoor, "payloaddoor");
    // The test reads the door's local x while the move runs along its own up axis. This relies on
    // the door being turned so that its up axis lowers local x; turned otherwise, the step would
    // not end.
    if (!door || door->transform.LocalPosition().x <= kDoorOpenX) return false;
    door->transform.Translate({0, Speed(), 0}, Space::Self);
    return true;
}

bool Payloaddropoffanime::SlideMarkersStep(bool out) {
    SceneObject* marker1 = Need(drone1pos, "drone1pos");
    if (!marker1) return false;
    // Only the first marker is measured, and the second copies its steps, so the two keep their
    // spacing. Without the first neither moves, while a missing second does not hold up the first.
    const float x = marker1->transform.LocalPosition().x;
    // Out along the markers' own up axes (their local x falls), home along their down axes.
    const bool moving = out ? x > kMarkersOutX : x < kMarkersHomeX;
    if (!moving) return false;
    const Vec3 step{0, out ? Speed() : -Speed(), 0};
    marker1->transform.Translate(step, Space::Self);
    if (SceneObject* marker2 = Need(drone2pos, "drone2pos")) {
        marker2->transform.Translate(step, Space::Self);
    }
    return true;
}

bool Payloaddropoffanime::BringDownStep() {
    RideMarkers();
    // The short circuit keeps the order: the payload does not move in a frame in which the markers
    // still slide. The result is false only when both moves are over.
    return SlideMarkersStep(false) || SetDownStep();
}

bool Payloaddropoffanime::SetDownStep() {
    SceneObject* moving = Need(payload, "payload");
    const SceneObject* target = Need(buildsource, "buildsource");
    if (!moving || !target) return false;
    const Vec3 at = moving->transform.Position();
    const Vec3 to = target->transform.Position();
    // Only rightward and downward moves exist, so the payload is expected to start left of and
    // above the target. An axis already past the target is left alone, and the end position may be
    // off by up to a step, since nothing snaps it.
    if (at.x < to.x) {
        moving->transform.Translate({Speed(), 0, 0}, Space::World);
    } else if (at.y > to.y) {
        moving->transform.Translate({0, -Speed(), 0}, Space::World);
    } else {
        return false;
    }
    return true;
}

bool Payloaddropoffanime::TurnStep() {
    SceneObject* turning = Need(payload, "payload");
    const SceneObject* target = Need(buildsource, "buildsource");
    if (!turning || !target) return false;
    // Only a clockwise turn is made. A payload whose z is already at or below the target's takes
    // the exact angles at once.
    if (turning->transform.Rotation().z > target->transform.Rotation().z) {
        // Clockwise: that brings the quaternion's z down toward the target's.
        turning->transform.Rotate(-A::animationrotation);
        return true;
    }
    turning->transform.SetEulerAngles(target->transform.EulerAngles());
    return false;
}

bool Payloaddropoffanime::FlyToMarkerStep(const ObjectHandle& drone, const char* droneName,
                                          const ObjectHandle& marker, const char* markerName) {
    SceneObject* flying = Need(drone, droneName);
    const SceneObject* to = Need(marker, markerName);
    if (!flying || !to) return false;
    const Vec3 at = flying->transform.Position();
    const Vec3 goal = to->transform.Position();
    // Up first, then left. Positions are compared in world axes but the moves follow the drone's
    // own, so the two agree only while the drone is not turned.
    if (at.y < goal.y) {
        flying->transform.Translate({0, Speed(), 0}, Space::Self);
    } else if (at.x > goal.x) {
        flying->transform.Translate({-Speed(), 0, 0}, Space::Self);
    } else {
        return false;
    }
    return true;
}

void Payloaddropoffanime::RideMarkers() {
    SceneObject* drone1object = Need(drone1, "drone1");
    SceneObject* drone2object = Need(drone2, "drone2");
    const SceneObject* marker1 = Need(drone1pos, "drone1pos");
    const SceneObject* marker2 = Need(drone2pos, "drone2pos");
    // Each pair is handled separately, so one missing drone or marker does not keep the other
    // drone from riding.
    if (drone1object && marker1) drone1object->transform.SetPosition(marker1->transform.Position());
    if (drone2object && marker2) drone2object->transform.SetPosition(marker2->transform.Position());
}

void Payloaddropoffanime::LeavePlaceholder(const ObjectHandle& dummy, const char* what) {
    SceneObject* placeholder = Need(dummy, what);
    const SceneObject* source = Need(payload, "payload");
    if (!placeholder) return;
    // Shown even when the payload is missing; it then keeps the pose it already has.
    placeholder->SetActive(true);
    if (!source) return;
    placeholder->transform.SetPosition(source->transform.Position());
    placeholder->transform.SetEulerAngles(source->transform.EulerAngles());
}

}  // namespace oy
