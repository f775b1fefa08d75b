#include "junk/CarriedPanelScript.hpp"

#include "platform/SceneObject.hpp"
#include "platform/Transform.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {
namespace {

float X(const Transform& panel) {
    return panel.LocalPosition().x;
}

// The z component of the panel's local rotation as a quaternion.
float QuaternionZ(const Transform& panel) {
    return Quaternion::FromEuler(panel.LocalEulerAngles()).z;
}

void Place(SceneObject* panel, const PanelPose& pose) {
    if (!panel) return;
    panel->transform.SetLocalPosition(pose.at);
    panel->transform.SetLocalEulerAngles({0, 0, pose.angle});
}

}  // namespace

void CarriedPanelScript::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void CarriedPanelScript::OnStart() {
    Open();
}

void CarriedPanelScript::OnActivate() {
    // A capture switched the carried model on: open panels, waiting for `retract`.
    Open();
    Log().CommandModUpdate("Retracting panels for transport");
}

void CarriedPanelScript::Open() {
    landinggearstate1 = landinggearstate2 = landinggearstate3 = landinggearstate4 = 1;
    gearrolling = Resting();
    Place(Need(panelleft, "panelleft"), layout_.left);
    Place(Need(panelright, "panelright"), layout_.right);
}

void CarriedPanelScript::OnFrame() {
    // The sound follows the motions of the frame before: it stops on the first frame that finds
    // every panel at rest.
    gearrolling = landinggearstate1 + landinggearstate2 +
                  (layout_.folds ? landinggearstate3 + landinggearstate4 : 0);
    const bool moving = gearrolling < Resting();
    SceneObject* motor = Need(landinggearaudio, "landinggearaudio");
    if (motor && motor->IsActiveSelf() != moving) motor->SetActive(moving);

    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    SceneObject* left = Need(panelleft, "panelleft");
    SceneObject* right = Need(panelright, "panelright");
    if (!board || !left || !right || !board->retract) return;

    Transform& l = left->transform;
    Transform& r = right->transform;
    landinggearstate1 = SlideWhile(l, X(l) > 0);
    // Turned by about 180 degrees, the right panel's own -x points to the model's centre.
    landinggearstate2 = SlideWhile(r, X(r) < 0);
    if (!layout_.folds) return;
    // Each fold tests the panel where this frame's slide left it.
    landinggearstate3 = TurnWhile(l, X(l) <= 0 && QuaternionZ(l) > -kFoldedQuaternionZ, -kFoldStep);
    landinggearstate4 = TurnWhile(r, X(r) >= 0 && QuaternionZ(r) > kFoldedQuaternionZ, kFoldStep);
}

int CarriedPanelScript::SlideWhile(Transform& panel, bool runs) {
    if (!runs) return 1;
    // Along the panel's own -x, in the model's units (the model may be drawn scaled).
    const Vec2 step = Rotate(Vec2{-kSlideStep, 0}, panel.LocalEulerAngles().z);
    const Vec3 at = panel.LocalPosition();
    panel.SetLocalPosition({at.x + step.x, at.y + step.y, at.z});
    return 0;
}

int CarriedPanelScript::TurnWhile(Transform& panel, bool runs, float degrees) {
    if (!runs) return 1;
    Vec3 angles = panel.LocalEulerAngles();
    angles.z += degrees;
    panel.SetLocalEulerAngles(angles);
    return 0;
}

}  // namespace oy
