#pragma once
// What every drifting piece of junk (satellite or telescope) shares: its own body, the shared
// state, the parking latch, and the parking itself. While the autopilot is on, each piece is
// parked at a fixed place of the scene ("GameTestingPositions/..."), so that the placement
// autopilot (AUtoPilotSpaceBrief), which puts the drone beside it, finds it where it expects it;
// `int1` is 1 while the autopilot is on, `int2` 1 while a parking is still due.
//
// The parking is for the placement autopilot only: in a scene without one (or with its object
// gone or inactive) the pieces drift on with the autopilot on, because the steering autopilot
// (AutopilotSpace) chases a drifting satellite by matching its drift and never captures one
// standing still.
//
// World units, degrees.

#include <string_view>

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class AUtoPilotSpaceBrief;
class PhysicsBody;
class StaticsnVariables;

class DriftingJunkScript : public Script {
  public:
    Ref<PhysicsBody> rb2d;  // the piece's own body, found at start
    Ref<StaticsnVariables> staticsnvariables;
    Ref<AUtoPilotSpaceBrief> placement;  // found on creation, when the scene carries one
    int int1 = 0;
    int int2 = 1;

    void OnCreate() override;

  protected:
    // Whether the autopilot is on and the scene's placement autopilot is there to use the
    // parking (false without the shared state).
    bool AutopilotOn();
    void SetVelocity(Vec2 velocity);
    // Moves the piece to the place at `path` (its position and rotation), stops it and marks the
    // parking done.
    void Park(std::string_view path);
};

}  // namespace oy
