#pragma once
// The artificial horizon of the dashboard: each frame tick it turns the horizon ball to the
// rotation (Euler angles in degrees) of the vehicle in focus: the lander, the rocket or the
// drone. On the launch pad view, or with no vehicle in focus, the ball stays as it was.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class StaticsnVariables;

class ArtificialHorizon : public Script {
  public:
    ObjectHandle horizonball;                  // scene-supplied
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace oy
