#pragma once
// The main camera of the game scene: follows whatever `camerafocus` names (the lander or moon
// vehicle, the launch pad, the rocket, the drone; anything else holds still), with a zoom
// slider, two offset sliders, three zoom presets and a 180-degree view. It publishes its position
// and the zoom to the blackboard every frame.
//
// The pad object "LaunchReload" is looked up in the second frame after scene start; the camera
// follows nothing before that.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class AudioSource;
class ClassValues;
class Camera;
class Slider;
class StaticsnVariables;

class CameraScript : public Script {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Ref<Camera> maingamecamera;                // scene-supplied: the child camera that is turned
    ObjectHandle rocketreload;                 // the pad's "LaunchReload", found after start
    bool aqcuirerocketreload = false;
    int aqcuirerocketreloadint = 0;
    int int1 = 0;
    int int2 = 0;
    int begintrackingcamera = 0;
    Vec3 offset1{};
    Vec3 offset2{};
    float offset1x = 0;
    float offset2x = 0;
    float offset1y = 0;
    float offset2y = 0;
    float xoffset = 0;
    static inline bool rotate180 = false;
    // rotate180 by name, for the tests' reset of everything (CameraScript.cpp; ClassValues.hpp).
    static const ClassValues classValues;
    Ref<Slider> nearfar;        // scene-supplied: zoom
    Ref<Slider> offsetsliderx;  // scene-supplied
    Ref<Slider> offsetslidery;  // scene-supplied
    float nearfarvalue = 0;
    float offsetfloatx = 0;
    float offsetfloaty = 0;
    float camerasize = 11.5f;
    Ref<AudioSource> beep;  // scene-supplied: button sound

    static constexpr float kCameraSize = 11.5f;
    // Height of the rocket's seat above the pad object.
    static constexpr float kPadHeight = 1.6142f;
    // The sliders' ranges the scene gives them: the presets use zoom 5 and offsets 7.5 and 1.1;
    // a zoom of 5 to either side shows 1.8 times more or less than the default.
    static constexpr float kZoomRange = 5;
    static constexpr float kOffsetXRange = 10;
    static constexpr float kOffsetYRange = 5;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Zoom presets and the rotated view (dashboard buttons).
    void OneButton();
    void TwoButton();
    void ThreeButton();
    void FourRotate();

  private:
    void ReadSliders();
    void Follow();
    void SetSliders(float zoom, float x, float y);
};

}  // namespace oy
