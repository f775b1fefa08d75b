/*
 * Keeps the main camera beside whatever the blackboard's camerafocus selects. Each frame turns the
 * sliders into a zoom and two candidate offsets, publishes the zoom and position, and moves the
 * camera last, so the published position is the one from before this frame's move. The buttons
 * write only slider values and the static rotate180 flag; their effect reaches the view through
 * the next frame update.
 */
#include "launch/CameraScript.hpp"

#include "platform/ClassValues.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues CameraScript::classValues{"CameraScript", {{"rotate180", &rotate180}}};

void CameraScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void CameraScript::OnStart() {
    offset1x = 5;
    offset2x = -5;
    offset1y = 0;
    offset2y = 0;
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->camerafocus = focus::kLaunchPad;
        board->launchsuccess = false;
    }
    // A static flag outlives the scene, so without this reset a view left turned would still be
    // turned after a reload.
    rotate180 = false;
    camerasize = kCameraSize;
    SetValue(nearfar, 0, "nearfar");
    aqcuirerocketreload = false;
    aqcuirerocketreloadint = 0;
    int1 = 0;
    int2 = 1;
    begintrackingcamera = 0;
}

void CameraScript::OnFrame() {
    if (!Need(staticsnvariables, "StaticsnVariables")) return;
    StaticsnVariables& board = *staticsnvariables;

    ReadSliders();
    if (Camera* camera = Need(maingamecamera, "maingamecamera")) {
        // The zoom is subtracted: slider -5 gives 11.5 + 5 = 16.5, a closer view, and slider 5
        // gives 6.5, a wider one.
        camera->SetFocalLength(camerasize - nearfarvalue);
    }
    board.nearfar = nearfarvalue;

    offset1 = {offsetfloatx + offset1x, offsetfloaty + offset1y - 0.5f, -10};
    offset2 = {offsetfloatx + offset2x, offsetfloaty + offset2y, -10};

    const Vec3 position = OwnTransform().Position();
    board.cameramain1xpos = position.x;
    board.cameramain1ypos = position.y;
    xoffset = position.x - 5;

    // The pad object is looked up once, in the second frame; the first frame only asks for it.
    if (aqcuirerocketreload && int1 == 0) {
        int1 = 1;
        if (SceneObject* pad =
                Need(GetScene().FindByName(name::kLaunchReload), name::kLaunchReload)) {
            rocketreload = pad->Handle();
        }
        begintrackingcamera = 1;
    }
    // Stands after the lookup block so that the request made in the first frame is answered in the
    // second. Tracking begins then even if the pad was not found.
    if (int2 == 1) {
        int2 = 0;
        aqcuirerocketreload = true;
        aqcuirerocketreloadint = 1;
    }

    if (begintrackingcamera == 1) Follow();
}

void CameraScript::ReadSliders() {
    nearfarvalue = ValueOf(nearfar, "nearfar");
    offsetfloatx = ValueOf(offsetsliderx, "offsetsliderx");
    offsetfloaty = ValueOf(offsetslidery, "offsetslidery");
}

// Call it only after OnFrame's check of staticsnvariables, which is dereferenced directly here. It
// moves the script's own object but turns the child camera, so the turned view needs its own
// offset2.
void CameraScript::Follow() {
    const StaticsnVariables& board = *staticsnvariables;
    const Vec3 offset = rotate180 ? offset2 : offset1;
    Transform& own = OwnTransform();
    switch (board.camerafocus) {
        case focus::kLander:
            own.SetPosition(Vec3{StaticsnVariables::landerx, StaticsnVariables::landery, 0} +
                            offset);
            break;
        case focus::kLaunchPad:
            // Without a pad object the camera stays where it is.
            if (rocketreload) {
                const Vec3 pad = rocketreload->transform.Position();
                own.SetPosition(Vec3{pad.x, pad.y + kPadHeight, 0} + offset);
            }
            break;
        case focus::kRocket:
            own.SetPosition(Vec3{StaticsnVariables::rocketx, StaticsnVariables::rockety, 0} +
                            offset);
            break;
        case focus::kDrone:
            own.SetPosition(Vec3{StaticsnVariables::cmdmodx, StaticsnVariables::cmdmody, 0} +
                            offset);
            break;
        default:
            break;
    }
    if (Camera* camera = Need(maingamecamera, "maingamecamera")) {
        Transform& view = camera->Owner().transform;
        Vec3 euler = view.LocalEulerAngles();
        euler.z = rotate180 ? 180.0f : 0.0f;
        view.SetLocalEulerAngles(euler);
    }
}

void CameraScript::OneButton() {
    Play(beep, "beep");
    SetSliders(-5, rotate180 ? 2.0f : -2.0f, -0.14f);
}

void CameraScript::TwoButton() {
    Play(beep, "beep");
    SetSliders(0, 0, 0);
}

// The x offset is mirrored in the turned view: 7.5 + 5 = 12.5 from the target normally, -7.5 - 5 =
// -12.5 when turned.
void CameraScript::ThreeButton() {
    Play(beep, "beep");
    SetSliders(5, rotate180 ? -7.5f : 7.5f, rotate180 ? 1.1f : -1.1f);
}

// Flips first and then centres the sliders, because a preset's offsets are chosen for one
// orientation.
void CameraScript::FourRotate() {
    rotate180 = !rotate180;
    TwoButton();
}

void CameraScript::SetSliders(float zoom, float x, float y) {
    SetValue(nearfar, zoom, "nearfar");
    SetValue(offsetsliderx, x, "offsetsliderx");
    SetValue(offsetslidery, y, "offsetslidery");
}

}  // namespace oy
