#include "launch/Mission2CameraScript.hpp"

#include "platform/DebugLog.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void Mission2CameraScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void Mission2CameraScript::OnStart() {
    offset1x = 5;
    offset1y = 0;
    if (staticsnvariables) {
        staticsnvariables->camerafocus = 2;
        staticsnvariables->launchsuccess = false;
    }
    thiscamera = Object().Get<Camera>();
    camerasize = kCameraSize;
    if (nearfar) nearfar->SetValue(0);
}

void Mission2CameraScript::OnFrame() {
    if (!staticsnvariables) {
        ReportOnce(reportedBoard_,
                   "Mission2CameraScript: no blackboard in this scene; camera idle");
        return;
    }
    StaticsnVariables& board = *staticsnvariables;

    if (!nearfar || !offsetsliderx || !offsetslidery) {
        ReportOnce(reportedSliders_,
                   "Mission2CameraScript: a camera slider is missing; it reads as 0");
    }
    nearfarvalue = nearfar ? nearfar->Value() : 0;
    offsetfloatx = offsetsliderx ? offsetsliderx->Value() : 0;
    offsetfloaty = offsetslidery ? offsetslidery->Value() : 0;

    if (thiscamera) {
        thiscamera->SetOrthographicSize(camerasize + nearfarvalue);
    } else {
        ReportOnce(reportedCamera_, "Mission2CameraScript: no camera on this object; zoom skipped");
    }
    board.nearfar = nearfarvalue;

    offset1 = {offsetfloatx + offset1x, offsetfloaty + offset1y - 0.5f, -10};
    const Vec3 position = OwnTransform().Position();
    board.cameramain1xpos = position.x;
    board.cameramain1ypos = position.y;
    OwnTransform().SetPosition(Vec3{StaticsnVariables::cmdmodx, StaticsnVariables::cmdmody, 0} +
                               offset1);
}

void Mission2CameraScript::OneButton() {
    Beep();
    SetSliders(-10, -4, -0.14f);
}

void Mission2CameraScript::TwoButton() {
    Beep();
    SetSliders(0, 0, 0);
}

void Mission2CameraScript::ThreeButton() {
    Beep();
    SetSliders(10, 7.5f, -1.1f);
}

void Mission2CameraScript::ThreeDirect() {
    SetSliders(10, -7.5f, 1.1f);
}

void Mission2CameraScript::ResetonDestroy() {
    DebugLog::Write("triggered camera reset");
    OwnTransform().SetPosition({5, -0.5f, -10});
}

void Mission2CameraScript::SetSliders(float zoom, float x, float y) {
    if (nearfar) nearfar->SetValue(zoom);
    if (offsetsliderx) offsetsliderx->SetValue(x);
    if (offsetslidery) offsetslidery->SetValue(y);
}

void Mission2CameraScript::Beep() {
    AudioMixer::Shared().PlayOneShotAt(beep, OwnTransform().Position(), 1);
}

void Mission2CameraScript::ReportOnce(bool& reported, const char* line) {
    if (reported) return;
    DebugLog::Write(line);
    reported = true;
}

}  // namespace oy
