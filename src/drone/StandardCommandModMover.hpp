#pragma once
// The drone's flight model. So far it does what the launch needs of it: every physics tick it
// publishes the drone's telemetry (velocity, position, rotation) to the blackboard, which the
// camera, the read-outs and the docking read. The thrust, gravity bands, payload pictures,
// refuelling hold and atmosphere damage of the flight model are added with the drone's flight.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class PhysicsBody;
class StaticsnVariables;

class StandardCommandModMover : public Script {
  public:
    Ref<PhysicsBody> rb2d;                     // the drone's body, taken at start
    Ref<StaticsnVariables> staticsnvariables;  // found on creation

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;
};

}  // namespace oy
