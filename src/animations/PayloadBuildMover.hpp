#pragma once
// Slides a payload display sideways: kDelay seconds after the display is shown its body moves
// right at kVelocity, until the repair zone's trigger (StandardDamagetoZero)
// meets it and clears payloadmoveranime. Hidden again, the display goes back to where it stood
// when it was created and stops.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "platform/Script.hpp"

namespace oy {

class PhysicsBody;
class StaticsnVariables;

class PayloadBuildMover : public Script {
  public:
    Ref<PhysicsBody> body;                     // its own body, taken on creation
    Ref<StaticsnVariables> staticsnvariables;  // found on creation
    Vec3 startpos;                             // its position on creation

    static constexpr double kDelay = 4.0;      // seconds after it is shown
    static constexpr Vec2 kVelocity{0.5f, 0};  // world units per second, to the right

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPhysics() override;

  private:
    void Move();
};

}  // namespace oy
