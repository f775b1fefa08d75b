/*
 * Animates two landing gear legs by small steps each frame, with no stored phase: the legs' own
 * positions decide which move comes next. OnFrame picks Lower or Raise from the shared `reentry`
 * flag, each move reports whether it ran, and the sum of those reports switches the motor sound.
 * Because progress lives in the transforms, a changed command simply continues from the current
 * pose.
 */
#include "drone/StandardReentryScript.hpp"

#include "platform/SceneObject.hpp"
#include "platform/Transform.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

void SetScale(Transform& leg, float scale) {
    leg.SetLocalScale({scale, scale, scale});
}

float X(const Transform& leg) {
    return leg.LocalPosition().x;
}

float Y(const Transform& leg) {
    return leg.LocalPosition().y;
}

void SetX(Transform& leg, float x) {
    Vec3 at = leg.LocalPosition();
    at.x = x;
    leg.SetLocalPosition(at);
}

}  // namespace

void StandardReentryScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardReentryScript::OnStart() {
    SceneObject* left = Need(leftleg, "leftleg");
    SceneObject* right = Need(rightleg, "rightleg");
    if (left) {
        // The left leg folds to +0.3 and the right one to -0.3, so they start crossed.
        SetScale(left->transform, kFoldedScale);
        SetX(left->transform, kFoldedX);
    }
    if (right) {
        SetScale(right->transform, kFoldedScale);
        SetX(right->transform, -kFoldedX);
    }
    landinggearstate1 = landinggearstate2 = landinggearstate3 = landinggearstate4 = 1;
    gearrolling = 4;
}

void StandardReentryScript::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    SceneObject* left = Need(leftleg, "leftleg");
    SceneObject* right = Need(rightleg, "rightleg");
    if (!board || !left || !right) return;

    if (board->reentry) {
        Lower(left->transform, right->transform);
    } else {
        Raise(left->transform, right->transform);
    }
    // A sum below 4 means that at least one move ran in this frame: 0 + 1 + 1 + 1 = 3 turns the
    // motor on. SetActive is called only when the motor's state has to change.
    gearrolling = landinggearstate1 + landinggearstate2 + landinggearstate3 + landinggearstate4;
    SceneObject* motor = Need(landinggearaudio, "landinggearaudio");
    if (motor && motor->IsActiveSelf() != (gearrolling < 4)) motor->SetActive(gearrolling < 4);
}

int StandardReentryScript::MoveWhile(Transform& leg, bool runs, float dx, float dy) {
    if (!runs) return 1;
    const Vec3 at = leg.LocalPosition();
    leg.SetLocalPosition({at.x + dx, at.y + dy, at.z});
    return 0;
}

// Each move tests the leg where the moves before it in this frame left it.
void StandardReentryScript::Lower(Transform& left, Transform& right) {
    // The scale is set to 2.7 in one step, so the 2.3 test below already holds in this same frame.
    SetScale(left, kDownScale);
    SetScale(right, kDownScale);
    // The leg steps while it is still at or inside -1.68, so it stops just beyond. The slide down,
    // and later the slide up, need it there.
    landinggearstate1 =
        MoveWhile(left, left.LocalScale().x >= kGrownScale && X(left) >= -kOutX, -kStep, 0);
    landinggearstate2 =
        MoveWhile(right, right.LocalScale().x >= kGrownScale && X(right) <= kOutX, kStep, 0);
    // Sees the sideways step just made: a left leg going from -1.675 to -1.685 also takes its
    // first step down in this frame.
    landinggearstate3 = MoveWhile(left, X(left) <= -kOutX && Y(left) >= kDownY, 0, -kStep);
    landinggearstate4 = MoveWhile(right, X(right) >= kOutX && Y(right) >= kDownY, 0, -kStep);
}

// Reverses the order of Lower: up while the leg is fully out, and inwards only once y has reached
// 0.
void StandardReentryScript::Raise(Transform& left, Transform& right) {
    landinggearstate3 = MoveWhile(left, X(left) <= -kOutX && Y(left) < 0, 0, kStep);
    landinggearstate4 = MoveWhile(right, X(right) >= kOutX && Y(right) < 0, 0, kStep);
    landinggearstate1 = MoveWhile(left, Y(left) >= 0 && X(left) <= kFoldedX, kStep, 0);
    landinggearstate2 = MoveWhile(right, Y(right) >= 0 && X(right) >= -kFoldedX, -kStep, 0);
    // Shrinking starts at 0.1, while the legs still slide on to 0.3. Both must have passed, so a
    // lagging leg keeps both at full size.
    if (X(right) < -kTuckedX && X(left) > kTuckedX) {
        SetScale(left, kFoldedScale);
        SetScale(right, kFoldedScale);
    }
}

}  // namespace oy
