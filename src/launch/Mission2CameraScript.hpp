#pragma once
// The simpler camera of the scenes that use it: always follows the drone, with a zoom slider,
// two offset sliders and preset buttons. It publishes its position and the zoom to the
// blackboard every frame.

#include <string>

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class Camera;
class Slider;
class StaticsnVariables;

class Mission2CameraScript : public Script {
  public:
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Vec3 offset1{};
    float offset1x = 0;
    float offset1y = 0;
    Ref<Slider> nearfar;        // scene-supplied: zoom
    Ref<Slider> offsetsliderx;  // scene-supplied
    Ref<Slider> offsetslidery;  // scene-supplied
    float nearfarvalue = 0;
    float offsetfloatx = 0;
    float offsetfloaty = 0;
    float camerasize = 7;
    Ref<Camera> thiscamera;     // the camera on this object, taken at start
    std::string beep = "Beep";  // the buttons' one-shot clip

    static constexpr float kCameraSize = 7;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Presets (with the beep), the far preset without it, and the camera reset.
    void OneButton();
    void TwoButton();
    void ThreeButton();
    void ThreeDirect();
    void ResetonDestroy();

  private:
    void SetSliders(float zoom, float x, float y);
    void Beep();
};

}  // namespace oy
