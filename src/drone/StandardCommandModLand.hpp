#pragma once
// The drone's landing control. Every frame tick it arms the landing abort system the first time
// the drone comes down below height 800 (the dashboard then offers the parachute), deploys the
// parachutes by itself when the drone falls too fast close to the ground, and, once they are
// out, cuts the throttle and the thrusters, turns the drone upright, shows the canopy, damps its
// sideways drift and holds its descent speed by height. Hard touch-downs cost `landreset`
// points, which weaken the signal; 8 seconds after the canopy opens the signal is cut, which
// ends the flight through the loss-of-signal reset.
//
// Units: world units, seconds, degrees (the drone's angle about the screen axis, 0 to 360,
// anticlockwise positive). Heights and speeds are the blackboard's `cmdmody` and
// `cmdmodyvelocity`, which the flight model publishes every physics tick.

#include "platform/Handle.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashboardIndicators;
class PhysicsBody;
class StaticsnVariables;

class StandardCommandModLand : public GameScript {
  public:
    ObjectHandle parachute;  // template-supplied: the canopy picture, hidden until upright
    Ref<PhysicsBody> rb2d;   // the drone's body, taken at scene start
    bool land = false;       // the landing phase has begun (below 800, not climbing)
    int landint = 0;
    // One-shot guard of "Landing abort system armed".
    int int1 = 0;
    int int2 = 1;
    float rotatethrustupright = 100;  // the righting turn runs at twice this, degrees per second
    Ref<StaticsnVariables> staticsnvariables;  // found on creation (and the log, GameScript)
    bool syslogpara = false;                   // the canopy is out and the drone upright
    int syslogparaint = 0;
    // One-shot guard of the parachute lines and the end of the flight.
    int int3 = 0;
    int int4 = 1;
    int delaytimer = kHardLandingFrames;           // hard-landing frames left before the next point
    Ref<DashboardIndicators> dashboardindicators;  // found on creation: `aborttext`

    // Each landreset point costs this many hard-landing frames plus one.
    static constexpr int kHardLandingFrames = 5;
    // Seconds from the canopy opening to the end of the flight.
    static constexpr double kEndDelay = 8;
    // Above this angle the drone is turned upright before the canopy is shown.
    static constexpr float kUprightTolerance = 10;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Ends the flight: the signal drops to 0 and the signal control resets the scene.
    void EndLevel();

  private:
    void ArmOnce(StaticsnVariables& board);
    void AnnounceParachutesOnce();
    void DeployIfFallingTooFast(StaticsnVariables& board, float y, float vy);
    void DescendUnderCanopy(StaticsnVariables& board, float y, float vy);
    void HardLandingFrame();
};

}  // namespace oy
