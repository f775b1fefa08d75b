/*
 * Drives the crane from two blackboard flags: `landerdocked` slides the arm out, `craneactive`
 * turns the pivot. Progress is read back from the transforms each frame, so no separate state is
 * kept. Reaching the end angle sets `moonlanded`, which StandardMoonLand waits for.
 */
#include "moon/StandardMoonVehicleDockLaunch.hpp"

#include <cmath>

#include "state/StaticsnVariables.hpp"

namespace oy {

namespace {
// An angle in [0, 360).
float Normalized(float degrees) {
    // fmod keeps the sign of its input: -10 stays -10 and needs 360 added to give 350, while 370
    // gives 10.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}
}  // namespace

void StandardMoonVehicleDockLaunch::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardMoonVehicleDockLaunch::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (board->landerdocked) {
        Show(commandmod, true, "commandmod");
        SlideArm();
    }
    if (board->craneactive) TurnCrane(*board);
}

void StandardMoonVehicleDockLaunch::SlideArm() {
    SceneObject* arm = Need(cranearm, "cranearm");
    // Tested before the move, so the last step may carry the arm slightly past the limit.
    if (!arm || arm->transform.LocalPosition().x <= kArmOut) return;
    arm->transform.Translate({-kArmStep, 0, 0});
}

void StandardMoonVehicleDockLaunch::TurnCrane(StaticsnVariables& board) {
    SceneObject* pivot = Need(cranecentre, "cranecentre");
    if (!pivot) return;
    Transform& turn = pivot->transform;
    const float angle = Normalized(turn.LocalEulerAngles().z);
    if (angle < kTurnedTo - kTurnedWithin || angle > kTurnedTo + kTurnedWithin) {
        Vec3 euler = turn.LocalEulerAngles();
        // From 0 degrees a frame of 0.02 s gives -0.2, wrapped to 359.8.
        euler.z = Normalized(angle + kTurnRate * FrameDelta());
        turn.SetLocalEulerAngles(euler);
        Show(audiosource, true, "audiosource");
    }
    // Read again so the frame that enters the band also ends the turn: 181.1 less 0.2 is 180.9,
    // set to 180.
    const float now = Normalized(turn.LocalEulerAngles().z);
    // The end band includes its bounds: a pivot standing at exactly 179 or 181 would otherwise
    // neither turn nor end, and the game would never finish.
    if (std::fabs(now - kTurnedTo) <= kTurnedWithin) {
        Vec3 euler = turn.LocalEulerAngles();
        euler.z = kTurnedTo;
        turn.SetLocalEulerAngles(euler);
        Show(audiosource, false, "audiosource");
        board.moonlanded = true;
    }
}

}  // namespace oy
