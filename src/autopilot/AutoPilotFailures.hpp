#pragma once
// The autopilot's failure tests: during unattended play the autopilot drives the vehicle being
// flown into the game's failure situations, one per call, so that the boundary, re-entry,
// moon-approach and collision handling is exercised: off the left and the right edge of the play
// area, diving towards Earth, climbing towards the moon, and ramming the station.
//
// The class-wide `failuretest` names the next test (0 to 4); 5 means none is pending, which every
// scene start sets. The junk autopilots make the tests pending by setting it to 0 after chosen
// pickups; each FailureInitiate() performs the pending test and advances the counter by one. With
// none pending a call drops the vehicle's condition (`damageindicator`) to 0, so the signal is
// lost.
//
// The vehicle is chosen by the camera focus: the lander ("StandardLander") while docked with the
// moon vehicle, the drone ("Drone0") in space; with any other focus (the pad, the climbing
// rocket) a call changes nothing, not even the counter. A test places the vehicle at a fixed
// point with a fixed velocity (world units, world units per second) and leaves its rotation.

#include "platform/Handle.hpp"
#include "platform/Script.hpp"

namespace oy {

class ClassValues;
class PhysicsBody;
class StaticsnVariables;

class AutoPilotFailures : public Script {
  public:
    ObjectHandle player;                       // the vehicle under test, found by name at each call
    Ref<PhysicsBody> prb2d;                    // its body
    Ref<StaticsnVariables> staticsnvariables;  // found at start
    static inline int failuretest = 5;
    static constexpr int kNonePending = 5;
    // failuretest by name, for the state dump and the tests' reset of everything.
    static const ClassValues classValues;

    void OnStart() override;

    // Performs the pending test (see the top of this file).
    void FailureInitiate();
};

}  // namespace oy
