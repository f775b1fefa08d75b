#pragma once
// The moon vehicle's flight model. The vehicle stands inert beside the station until the drone
// docks with it (`landerdocked`); from then on, every physics tick, it publishes its telemetry
// (`landerxvelocity`, `landeryvelocity`, `landerx`, `landery`, `landerrotationz`,
// `landerrotation`), scales its thrusters by its condition (`damageindicator`, 10 intact) and the
// thruster panel's two power sliders, keeps the main engine at least at one step near the moon,
// sets its gravity by altitude and loses a condition point every 31 ticks in Earth's atmosphere.
// A loss-of-signal reset (`resetdestroy`) or the final launch from the moon (`finalmoonlaunch`)
// removes it, docked or not. The controls (StandardMoonVehicleTriggeredInputs) call the thrust
// and turn operations below.
//
// Gravity scale by the vehicle's height y: 0.05 below 1000 (Earth's air), 0 from 1000 up to 9000,
// -0.05 above 9000 (the moon, which lies above, pulls the vehicle up) unless the crane is turning.
//
// Units: world units, seconds, degrees. A thrust is its factor (the throttle x 2, or
// `sidewaysthrust`) times kForceUnit, added along the vehicle's own axes, and only while both
// velocity components lie within +-kSpeedLimit; otherwise one component is clamped to
// +-kSpeedCap instead (vertical first). Turns have no cap.

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class PhysicsBody;
class StaticsnVariables;

class StandardMoonVehicleMovement : public GameScript {
  public:
    Ref<PhysicsBody> rb2d;               // the vehicle's body, taken at start
    float rotatethrust = kFullTurnRate;  // degrees per second
    float sidewaysthrust = 1;            // the navigation thrusters' strength, 1 at full power
    // Found on creation (and the log, GameScript).
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;
    int payloaddamagecounter = kDamageTicks;

    // The force of one unit of thrust factor, in mass units x world units / s^2. With the
    // vehicle's mass (GameMoonVehicle.hpp) it sets how hard every thruster pushes: see there.
    static constexpr float kForceUnit = 9.8f;
    static constexpr float kSpeedLimit = 40.4f;  // thrust only while both components are within
    static constexpr float kSpeedCap = 40.0f;    // what a faster component is clamped to
    static constexpr float kFullTurnRate = 20.0f;
    static constexpr float kMainEngineFactor = 2.0f;  // the throttle's multiplier
    static constexpr int kDamageTicks = 30;  // a damage point every 31 ticks in the atmosphere
    static constexpr float kAtmosphereTop = 1000;
    static constexpr float kMoonPull = 9000;      // above this the moon pulls
    static constexpr float kMoonThrottle = 0.2f;  // the engine level kept near the moon

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // Thrust along the vehicle's own axes, and turns, for one physics tick.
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
    // One thrust for this tick: `along` (a unit vector of the vehicle's own axes) x factor x
    // kForceUnit, unless the speed cap refuses it (then a component is clamped).
    void Thrust(Vec2 along, float factor);
    // False (and one velocity component clamped) when the published speed (`landerxvelocity`,
    // `landeryvelocity`) lies outside the cap.
    static bool SpeedCapAllows(PhysicsBody& body);
    void Turn(float degrees);
};

}  // namespace oy
