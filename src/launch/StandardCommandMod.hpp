#pragma once
// The drone's hold on the rocket. While the separation keeps it aligned (`commandmodposition`)
// the drone rides at the rocket's seat with the rocket's velocity and rotation; two seconds
// after the hold began it is freed once: the camera takes the drone, the log says so and a short
// push on the up thruster moves it clear. A vehicle held in place (`fixvehicle`) drifts right.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class PhysicsBody;
class StaticsnVariables;

class StandardCommandMod : public GameScript {
  public:
    Ref<PhysicsBody> rb2d;  // the drone's body, taken at start
    float velocityx = 0;
    float velocityy = 0;
    int sepcompleteint = 5;  // 5 until the separation completes, then 4

    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;

    static constexpr double kReleaseDelay = 2.0;
    static constexpr double kDriftDelay = 0.5;
    static constexpr double kDriftLength = 0.2;
    static constexpr Vec2 kFixedDrift{1.0f, 0.0f};

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // A short push on the up thruster.
    void DriftAway();

  private:
    void SeperationComplete();
    void StopDrift();
};

}  // namespace oy
