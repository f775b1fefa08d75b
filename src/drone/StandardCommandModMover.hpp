#pragma once
// The drone's flight model. Every physics tick it shows the payload the drone carries,
// publishes the drone's telemetry to the blackboard, scales the thrusters by the drone's
// condition (`damageindicator`, 10 intact) and the thruster panel's two power sliders, keeps the
// throttle up in the air, sets the gravity by altitude band, holds the drone still while it is
// stabilised, refuelled or carried by a recovery helicopter, and damages it when it flies a
// payload into the atmosphere. The controls (StandardCommandModTriggeredInputs) call the thrust
// and turn operations below.
//
// Altitude bands, by the drone's height y: low air y <= 500, high air 500 < y < 1000, space
// 1000 <= y < 9000, the far edge above 9000.
//
// Units: world units, seconds, degrees. Every thrust is a factor from the band table times the
// throttle or `sidewaysthrust`, times kForceUnit, added along the drone's own axes; thrust is
// applied only while both velocity components lie within +-kSpeedLimit, otherwise the speed is
// clamped to +-kSpeedCap instead (vertical first).

#include "platform/Handle.hpp"
#include "platform/Math.hpp"
#include "state/GameScript.hpp"

namespace oy {

class DashBoardScript;
class PhysicsBody;
class StandardSpaceStationBuilder;
class StaticsnVariables;

class StandardCommandModMover : public GameScript {
  public:
    Ref<PhysicsBody> rb2d;  // the drone's body, taken at start (angular drag 100)
    // Pictures of what the drone carries (template-supplied).
    ObjectHandle dockedpayload;
    ObjectHandle satellitepayload;
    ObjectHandle satellitepayload2;
    ObjectHandle satellitepayload3;
    ObjectHandle telescope;
    ObjectHandle airlock1;
    ObjectHandle airlock2;
    ObjectHandle hab1;
    ObjectHandle hab2;
    ObjectHandle lab2;
    ObjectHandle lab3;
    ObjectHandle lab4;
    ObjectHandle lab5;
    ObjectHandle cmdpod;
    ObjectHandle storepod;
    ObjectHandle commpod;
    // One-shot guard of the automatic undock after refuelling.
    int int1 = 0;
    int int2 = 1;
    // Found on creation (and the log, GameScript).
    Ref<StandardSpaceStationBuilder> stationbuild;
    Ref<StaticsnVariables> staticsnvariables;
    Ref<DashBoardScript> dashboardscript;
    float rotatethrust = kFullTurnRate;  // degrees per second
    float sidewaysthrust = 1;            // the navigation thrusters' strength, 1 at full power
    int payloaddamagecounter = kDamageTicks;

    // The force of one unit of thrust factor, in mass units x world units / s^2. With the
    // drone's mass (GameDrone.hpp) it sets how hard every thruster pushes: see there for why.
    static constexpr float kForceUnit = 3.9f;
    static constexpr float kSpeedLimit = 40.4f;  // thrust only while both components are within
    static constexpr float kSpeedCap = 40.0f;    // what a faster component is clamped to
    static constexpr float kFullTurnRate = 75.0f;
    static constexpr int kDamageTicks = 30;  // a damage point every 31 ticks in the atmosphere
    static constexpr float kLowAirTop = 500;
    static constexpr float kSpaceBottom = 1000;
    static constexpr float kFarEdge = 9000;
    static constexpr float kAutoThrottle = 0.2f;

    void OnCreate() override;
    void OnStart() override;
    void OnPhysics() override;

    // Thrust along the drone's own axes, and turns, for one physics tick.
    void MainEngine();
    void Forward();
    void Backward();
    void MoveLeft();
    void MoveRight();
    void RotateLeft();
    void RotateRight();
    // Full navigation thrust whatever the band; not called by the game's controls.
    void EmergencyForward();
    void EmergencyBackward();

  private:
    enum class Band { LowAir, HighAir, Space };
    Band CurrentBand() const;
    float Height() const;
    // One thrust for this tick: `along` (a unit vector of the drone's own axes) x factor x
    // kForceUnit, unless the speed cap refuses it (then the speed is clamped).
    void Thrust(Vec2 along, float factor);
    // Navigation thrust with the factor of the current band: low air, high air, space.
    void NavigationThrust(Vec2 along, float low, float high, float space);
    void Turn(float degrees);
    // False (and the speed clamped) when a velocity component lies outside +-kSpeedLimit.
    bool SpeedCapAllows(PhysicsBody& body) const;

    void ShowCarriedPayload(StaticsnVariables& board);
    void PublishTelemetry(PhysicsBody& body);
    void SetGravityByBand(PhysicsBody& body);
    void HideCarriedPayload(StaticsnVariables& board);
    // True when the drone was destroyed (let go by a helicopter, or a reset began).
    bool FollowRecovery(StaticsnVariables& board, PhysicsBody& body);
    void HoldWhileRefuelling(StaticsnVariables& board, PhysicsBody& body);
    void AtmosphereDamage(const StaticsnVariables& board);
};

}  // namespace oy
