#include "launch/CameraScript.hpp"

#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues CameraScript::classValues{"CameraScript", {{"rotate180", &rotate180}}};

namespace {

void SetSlider(const Ref<Slider>& slider, float value) {
    if (slider) slider->SetValue(value);
}

}  // namespace

void CameraScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void CameraScript::OnStart() {
    offset1x = 5;
    offset2x = -5;
    offset1y = 0;
    offset2y = 0;
    if (staticsnvariables) {
        staticsnvariables->camerafocus = 2;
        staticsnvariables->launchsuccess = false;
    }
    rotate180 = false;
    camerasize = kCameraSize;
    SetSlider(nearfar, 0);
    aqcuirerocketreload = false;
    aqcuirerocketreloadint = 0;
    int1 = 0;
    int2 = 1;
    begintrackingcamera = 0;
}

void CameraScript::OnFrame() {
    if (!staticsnvariables) {
        ReportOnce(reportedBoard_, "CameraScript: no blackboard in this scene; camera idle");
        return;
    }
    StaticsnVariables& board = *staticsnvariables;

    ReadSliders();
    if (maingamecamera) {
        maingamecamera->SetFocalLength(camerasize - nearfarvalue);
    } else {
        ReportOnce(reportedCamera_, "CameraScript: no main game camera; zoom and rotation skipped");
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
        if (SceneObject* pad = GetScene().FindByName("LaunchReload")) {
            rocketreload = pad->Handle();
        } else {
            ReportOnce(reportedPad_, "CameraScript: no \"LaunchReload\" in this scene");
        }
        begintrackingcamera = 1;
    }
    if (int2 == 1) {
        int2 = 0;
        aqcuirerocketreload = true;
        aqcuirerocketreloadint = 1;
    }

    if (begintrackingcamera == 1) Follow();
}

void CameraScript::ReadSliders() {
    if (!nearfar || !offsetsliderx || !offsetslidery) {
        ReportOnce(reportedSliders_, "CameraScript: a camera slider is missing; it reads as 0");
    }
    nearfarvalue = nearfar ? nearfar->Value() : 0;
    offsetfloatx = offsetsliderx ? offsetsliderx->Value() : 0;
    offsetfloaty = offsetslidery ? offsetslidery->Value() : 0;
}

void CameraScript::Follow() {
    const StaticsnVariables& board = *staticsnvariables;
    const Vec3 offset = rotate180 ? offset2 : offset1;
    Transform& own = OwnTransform();
    switch (board.camerafocus) {
        case 1:
            own.SetPosition(Vec3{StaticsnVariables::landerx, StaticsnVariables::landery, 0} +
                            offset);
            break;
        case 2:
            if (rocketreload) {
                const Vec3 pad = rocketreload->transform.Position();
                own.SetPosition(Vec3{pad.x, pad.y + kPadHeight, 0} + offset);
            }
            break;
        case 3:
            own.SetPosition(Vec3{StaticsnVariables::rocketx, StaticsnVariables::rockety, 0} +
                            offset);
            break;
        case 4:
            own.SetPosition(Vec3{StaticsnVariables::cmdmodx, StaticsnVariables::cmdmody, 0} +
                            offset);
            break;
        default:
            break;
    }
    if (maingamecamera) {
        Transform& view = maingamecamera->Owner().transform;
        Vec3 euler = view.LocalEulerAngles();
        euler.z = rotate180 ? 180.0f : 0.0f;
        view.SetLocalEulerAngles(euler);
    }
}

void CameraScript::OneButton() {
    Beep();
    SetSlider(nearfar, -5);
    SetSlider(offsetsliderx, rotate180 ? 2.0f : -2.0f);
    SetSlider(offsetslidery, -0.14f);
}

void CameraScript::TwoButton() {
    Beep();
    SetSlider(nearfar, 0);
    SetSlider(offsetsliderx, 0);
    SetSlider(offsetslidery, 0);
}

void CameraScript::ThreeButton() {
    Beep();
    SetSlider(nearfar, 5);
    SetSlider(offsetsliderx, rotate180 ? -7.5f : 7.5f);
    SetSlider(offsetslidery, rotate180 ? 1.1f : -1.1f);
}

void CameraScript::FourRotate() {
    rotate180 = !rotate180;
    TwoButton();
}

void CameraScript::Beep() {
    if (beep) beep->Play();
}

void CameraScript::ReportOnce(bool& reported, const char* line) {
    if (reported) return;
    DebugLog::Write(line);
    reported = true;
}

}  // namespace oy
