/*
 * Turns three sliders into a zoom and an offset each frame and places the camera at the class-wide
 * cmdmodx and cmdmody plus that offset. The presets write just the sliders, so their effect
 * reaches the camera when OnFrame next reads them. Without the blackboard, OnFrame neither zooms
 * nor follows.
 */
#include "launch/Mission2CameraScript.hpp"

#include "platform/DebugLog.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/ui/Slider.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void Mission2CameraScript::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void Mission2CameraScript::OnStart() {
    offset1x = 5;
    offset1y = 0;
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->camerafocus = focus::kLaunchPad;
        board->launchsuccess = false;
    }
    thiscamera = Object().Get<Camera>();
    camerasize = kCameraSize;
    SetValue(nearfar, 0, "nearfar");
}

void Mission2CameraScript::OnFrame() {
    if (!Need(staticsnvariables, "StaticsnVariables")) return;
    StaticsnVariables& board = *staticsnvariables;

    nearfarvalue = ValueOf(nearfar, "nearfar");
    offsetfloatx = ValueOf(offsetsliderx, "offsetsliderx");
    offsetfloaty = ValueOf(offsetslidery, "offsetslidery");
    if (Camera* camera = Need(thiscamera, "camera")) {
        // The slider adds to the base size: 0 gives the normal 7, and 10 widens the view to 17.
        camera->SetOrthographicSize(camerasize + nearfarvalue);
    }
    board.nearfar = nearfarvalue;

    offset1 = {offsetfloatx + offset1x, offsetfloaty + offset1y - 0.5f, -10};
    // Read before the move below, so the blackboard gets the position the camera held on entering
    // this frame, not the new one.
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
    // The same place OnFrame computes for a drone at the origin with both offset sliders at 0. The
    // sliders are left alone, so the next OnFrame that finds the blackboard places the camera by
    // them again.
    OwnTransform().SetPosition({5, -0.5f, -10});
}

void Mission2CameraScript::SetSliders(float zoom, float x, float y) {
    SetValue(nearfar, zoom, "nearfar");
    SetValue(offsetsliderx, x, "offsetsliderx");
    SetValue(offsetslidery, y, "offsetslidery");
}

void Mission2CameraScript::Beep() {
    AudioMixer::Shared().PlayOneShotAt(beep, OwnTransform().Position(), 1);
}

}  // namespace oy
