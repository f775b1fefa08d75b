#include "moon/StandardMoonVehicleMovement.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"
#include "state/TankSizes.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

// A light pull back to Earth in its air, and the moon's pull upwards past the far edge.
constexpr float kEarthGravity = 0.05f;
constexpr float kMoonGravity = -0.05f;

constexpr int kIntact = 10;

}  // namespace

void StandardMoonVehicleMovement::OnCreate() {
    GameScript::OnCreate();
    Object().SetName(name::kMoonVehicle);
    S::navigationalThrustersfuel = tank::kThrusters;
    S::multilandermainenginefuel = tank::kMainEngine;
    S::damageindicator = kIntact;
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
}

void StandardMoonVehicleMovement::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    rotatethrust = kFullTurnRate;
    sidewaysthrust = 1;
    payloaddamagecounter = kDamageTicks;
}

void StandardMoonVehicleMovement::OnPhysics() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (board->resetdestroy || board->finalmoonlaunch) {
        GetScene().Destroy(Object());
        return;
    }
    PhysicsBody* body = Need(rb2d, "physics body");
    if (!board->landerdocked || !body) return;

    PublishTelemetry(*body);
    // A damaged vehicle and a lowered power slider weaken the thrusters in proportion.
    const float condition = static_cast<float>(S::damageindicator) * 0.1f;
    rotatethrust = condition * kFullTurnRate * DashboardIndicators::rotatelevelcontrol;
    sidewaysthrust = condition * DashboardIndicators::navlevelcontrol;
    const float y = OwnTransform().Position().y;
    KeepEngineUpNearMoon(*board, y);
    SetGravityByAltitude(*board, *body, y);
    AtmosphereDamage(y);
}

// ---- The tick's steps ------------------------------------------------------------------------

void StandardMoonVehicleMovement::PublishTelemetry(const PhysicsBody& body) const {
    const Vec2 velocity = body.Velocity();
    S::landerxvelocity = velocity.x;
    S::landeryvelocity = velocity.y;
    const Vec3 position = OwnTransform().Position();
    S::landerx = position.x;
    S::landery = position.y;
    S::landerrotationz = OwnTransform().Rotation().z;
    S::landerrotation = OwnTransform().EulerAngles();
}

void StandardMoonVehicleMovement::KeepEngineUpNearMoon(const StaticsnVariables& board, float y) {
    if (y <= kMoonPull || S::mainenginethrustlevel >= kMoonThrottle || board.allbuttondisabled) {
        return;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->IncreaseMainEngine();
    }
}

void StandardMoonVehicleMovement::SetGravityByAltitude(const StaticsnVariables& board,
                                                       PhysicsBody& body, float y) const {
    float scale = 0;  // space, from 1000 up to the moon's pull
    if (y > kMoonPull) {
        scale = board.craneactive ? 0 : kMoonGravity;
    } else if (y < kAtmosphereTop) {
        scale = kEarthGravity;
    }
    body.SetGravityScale(scale);
}

void StandardMoonVehicleMovement::AtmosphereDamage(float y) {
    if (y >= kAtmosphereTop) return;
    if (--payloaddamagecounter >= 0) return;
    payloaddamagecounter = kDamageTicks;
    --S::damageindicator;
    SystemLog& log = Log();
    log.LanderUpdate("ALERT!");
    log.LanderUpdate("Atmosphere detected");
    log.LanderUpdate("Exceeding vehicle capability");
    log.LanderUpdate("Return to Space");
}

// ---- Thrust ----------------------------------------------------------------------------------

bool StandardMoonVehicleMovement::SpeedCapAllows(PhysicsBody& body) {
    const float vx = S::landerxvelocity;
    const float vy = S::landeryvelocity;
    if (vx >= -kSpeedLimit && vx <= kSpeedLimit && vy >= -kSpeedLimit && vy <= kSpeedLimit) {
        return true;
    }
    if (vy > kSpeedCap || vy < -kSpeedCap) {
        body.SetVelocity({vx, vy > 0 ? kSpeedCap : -kSpeedCap});
    } else if (vx > kSpeedCap || vx < -kSpeedCap) {
        body.SetVelocity({vx > 0 ? kSpeedCap : -kSpeedCap, vy});
    }
    return false;
}

void StandardMoonVehicleMovement::Thrust(Vec2 along, float factor) {
    PhysicsBody* body = Need(rb2d, "physics body");
    if (!body || !SpeedCapAllows(*body)) return;
    body->AddForceAlongOwnAxes(along * (factor * kForceUnit));
}

void StandardMoonVehicleMovement::MainEngine() {
    Thrust(kUp, S::mainenginethrustlevel * kMainEngineFactor);
}

void StandardMoonVehicleMovement::Forward() {
    Thrust(kUp, sidewaysthrust);
}

void StandardMoonVehicleMovement::EmergencyForward() {
    Thrust(kUp, sidewaysthrust * 2);
}

void StandardMoonVehicleMovement::Backward() {
    Thrust(kDown, sidewaysthrust);
}

void StandardMoonVehicleMovement::EmergencyBackward() {
    Thrust(kDown, sidewaysthrust * 2);
}

void StandardMoonVehicleMovement::MoveLeft() {
    Thrust(kLeft, sidewaysthrust);
}

void StandardMoonVehicleMovement::MoveRight() {
    Thrust(kRight, sidewaysthrust);
}

void StandardMoonVehicleMovement::Turn(float degrees) {
    if (PhysicsBody* body = Need(rb2d, "physics body")) {
        body->SetRotation(body->Rotation() + degrees);
    }
}

void StandardMoonVehicleMovement::RotateLeft() {
    Turn(rotatethrust * PhysicsDelta());
}

void StandardMoonVehicleMovement::RotateRight() {
    Turn(-rotatethrust * PhysicsDelta());
}

}  // namespace oy
