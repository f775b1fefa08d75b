#pragma once
// The flight model the moon vehicle (StandardMoonVehicleMovement) and the lander
// (StandardLanderMovement) share. While the craft is flown (its Traits say whether that is with
// `landerdocked` set or clear), every physics tick, it publishes its telemetry
// (`landerxvelocity`, `landeryvelocity`, `landerx`, `landery`, `landerrotationz`,
// `landerrotation`), scales its thrusters by its condition (`damageindicator`, 10 intact) and the
// thruster panel's two power sliders, keeps the main engine at least at one step near the moon,
// sets its gravity by altitude and loses a condition point every 31 ticks in Earth's atmosphere.
// A loss-of-signal reset (`resetdestroy`), and for a craft whose Traits say so the final launch
// from the moon (`finalmoonlaunch`), removes it, flown or not. The controls
// (MoonCraftTriggeredInputs) call the thrust and turn operations below.
//
// Gravity scale by the craft's height y: 0.05 below 1000 (Earth's air), 0 from 1000 up to 9000,
// -0.05 above 9000 (the moon, which lies above, pulls the craft up), for the vehicle not while
// the crane is turning.
//
// Units: world units, seconds, degrees. A thrust is its factor (the throttle x 2, or
// `sidewaysthrust`) times kForceUnit, added along the craft's own axes, and only while both
// velocity components lie within +-kSpeedLimit; otherwise one component is clamped to
// +-kSpeedCap instead (vertical first). Turns have no cap.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class PhysicsBody;
class StaticsnVariables;

class MoonCraftMovement : public GameScript {
  public:
    // Where the two craft's flight models differ.
    struct Traits {
        bool flownDocked;         // flown while `landerdocked` is set (else while it is clear)
        float fullTurnRate;       // degrees per second at full condition and power
        bool craneStopsPull;      // no pull from the moon while `craneactive`
        bool finalLaunchRemoves;  // removed by `finalmoonlaunch` as well as by `resetdestroy`
        bool heldByFixVehicle;    // `fixvehicle` sets the velocity to kFixVelocity every tick
    };

    explicit MoonCraftMovement(const Traits& traits);

    Ref<PhysicsBody> rb2d;     // the craft's body, taken at start
    float rotatethrust = 0;    // degrees per second, the Traits' full rate on start
    float sidewaysthrust = 1;  // the navigation thrusters' strength, 1 at full power
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;
    int payloaddamagecounter = kDamageTicks;

    // The force of one unit of thrust factor, in mass units x world units / s^2. With the
    // craft's mass (GameMoonVehicle.hpp, GameLander.hpp) it sets how hard every thruster pushes.
    static constexpr float kForceUnit = 9.8f;
    static constexpr float kSpeedLimit = 40.4f;  // thrust only while both components are within
    static constexpr float kSpeedCap = 40.0f;    // what a faster component is clamped to
    static constexpr float kMainEngineFactor = 2.0f;  // the throttle's multiplier
    static constexpr int kDamageTicks = 30;  // a damage point every 31 ticks in the atmosphere
    static constexpr float kAtmosphereTop = 1000;
    static constexpr float kMoonPull = 9000;      // above this the moon pulls
    static constexpr float kMoonThrottle = 0.2f;  // the engine level kept near the moon
    static constexpr Vec2 kFixVelocity{1, 0};     // the restoration's drift

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // True while the player flies this craft (the controls fire only then).
    bool Flown();

    // Thrust along the craft's own axes, and turns, for one physics tick.
    void MainEngine();
    void Forward();
    void EmergencyForward();
    void Backward();
    void EmergencyBackward();
    void MoveLeft();
    void MoveRight();
    void RotateLeft();
    void RotateRight();

  private:
    void PublishTelemetry(const PhysicsBody& body) const;
    void KeepEngineUpNearMoon(const StaticsnVariables& board, float y);
    void SetGravityByAltitude(const StaticsnVariables& board, PhysicsBody& body, float y) const;
    void AtmosphereDamage(float y);
    // One thrust for this tick: `along` (a unit vector of the craft's own axes) x factor x
    // kForceUnit, unless the speed cap refuses it (then a component is clamped).
    void Thrust(Vec2 along, float factor);
    // False (and one velocity component clamped) when the published speed (`landerxvelocity`,
    // `landeryvelocity`) lies outside the cap.
    static bool SpeedCapAllows(PhysicsBody& body);
    void Turn(float degrees);

    Traits traits_;
};

}  // namespace oy
