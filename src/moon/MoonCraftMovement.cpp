/*
 * Flies a moon craft in two parts: OnPhysics prepares each tick, and the thrust and turn
 * operations act on what it prepared. OnPhysics publishes position and velocity to the static
 * blackboard fields, derives rotatethrust and sidewaysthrust from condition and power, then
 * applies the altitude rules. Every thrust goes through Thrust, which asks SpeedCapAllows first;
 * that check reads the published velocity, so it depends on OnPhysics having run while the craft
 * is flown. Turns go through Turn and skip the speed check.
 */
#include "moon/MoonCraftMovement.hpp"

#include "dashboard/DashBoardScript.hpp"
#include "dashboard/DashboardIndicators.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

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

}  // namespace

MoonCraftMovement::MoonCraftMovement(const Traits& traits)
    : rotatethrust(traits.fullTurnRate), traits_(traits) {}

void MoonCraftMovement::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardscript = FindScript<DashBoardScript>();
}

void MoonCraftMovement::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    rotatethrust = traits_.fullTurnRate;
    sidewaysthrust = 1;
    payloaddamagecounter = kDamageTicks;
}

bool MoonCraftMovement::Flown() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    // One comparison serves both kinds of craft: flownDocked true means flown while docked, false
    // means flown while undocked. Without a blackboard the craft counts as not flown.
    return board && board->landerdocked == traits_.flownDocked;
}

void MoonCraftMovement::OnPhysics() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    if (board->resetdestroy || (traits_.finalLaunchRemoves && board->finalmoonlaunch)) {
        GetScene().Destroy(Object());
        return;
    }
    PhysicsBody* body = Need(rb2d, "physics body");
    // The telemetry fields are shared statics, so a craft that is not flown must stop here or it
    // would overwrite the flown one's values.
    if (!Flown() || !body) return;

    // The restoration drift comes first: this tick's thrust starts from it.
    if (traits_.heldByFixVehicle && board->fixvehicle) body->SetVelocity(kFixVelocity);
    // Published after the drift is set, so the speed check sees the new velocity.
    PublishTelemetry(*body);
    // A damaged craft and a lowered power slider weaken the thrusters in proportion.
    const float condition = static_cast<float>(S::damageindicator) * 0.1f;
    // At condition 7 with the slider at 1, the craft turns at 0.7 of its full rate; with the
    // slider at 0.5, at 0.35.
    rotatethrust = condition * traits_.fullTurnRate * DashboardIndicators::rotatelevelcontrol;
    sidewaysthrust = condition * DashboardIndicators::navlevelcontrol;
    const float y = OwnTransform().Position().y;
    KeepEngineUpNearMoon(*board, y);
    SetGravityByAltitude(*board, *body, y);
    AtmosphereDamage(y);
}

// ---- The tick's steps ------------------------------------------------------------------------

void MoonCraftMovement::PublishTelemetry(const PhysicsBody& body) const {
    const Vec2 velocity = body.Velocity();
    S::landerxvelocity = velocity.x;
    S::landeryvelocity = velocity.y;
    const Vec3 position = OwnTransform().Position();
    S::landerx = position.x;
    S::landery = position.y;
    S::landerrotationz = OwnTransform().Rotation().z;
    S::landerrotation = OwnTransform().EulerAngles();
}

void MoonCraftMovement::KeepEngineUpNearMoon(const StaticsnVariables& board, float y) {
    // Runs every tick above the pull height, so the throttle is raised again whenever it is below
    // 0.2, unless the buttons are disabled.
    if (y <= kMoonPull || S::mainenginethrustlevel >= kMoonThrottle || board.allbuttondisabled) {
        return;
    }
    if (DashBoardScript* dashboard = Need(dashboardscript, "DashBoardScript")) {
        dashboard->IncreaseMainEngine();
    }
}

void MoonCraftMovement::SetGravityByAltitude(const StaticsnVariables& board, PhysicsBody& body,
                                             float y) const {
    // Heights of exactly 1000 and 9000 keep this 0, since both comparisons below are strict.
    float scale = 0;  // space, from 1000 up to the moon's pull
    if (y > kMoonPull) {
        scale = traits_.craneStopsPull && board.craneactive ? 0 : kMoonGravity;
    } else if (y < kAtmosphereTop) {
        scale = kEarthGravity;
    }
    body.SetGravityScale(scale);
}

void MoonCraftMovement::AtmosphereDamage(float y) {
    if (y >= kAtmosphereTop) return;
    // From 30, thirty ticks bring the counter to 0 and pass without harm; the next reaches -1,
    // costs a point and refills it. Leaving the air does not refill it, so short dips add up.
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

bool MoonCraftMovement::SpeedCapAllows(PhysicsBody& body) {
    // The published pair is read, not the body's current velocity, so all thrusts between two
    // publications are judged by the same speed.
    const float vx = S::landerxvelocity;
    const float vy = S::landeryvelocity;
    if (vx >= -kSpeedLimit && vx <= kSpeedLimit && vy >= -kSpeedLimit && vy <= kSpeedLimit) {
        return true;
    }
    // At (10, 41) the body is set to (10, 40) and this thrust is dropped. The clamp lands below
    // the 40.4 limit, so thrust works again once the new speed is published. If both components
    // are too fast, only the vertical one is cut this time. A craft that coasts without thrust is
    // not clamped.
    if (vy > kSpeedCap || vy < -kSpeedCap) {
        body.SetVelocity({vx, vy > 0 ? kSpeedCap : -kSpeedCap});
    } else if (vx > kSpeedCap || vx < -kSpeedCap) {
        body.SetVelocity({vx > 0 ? kSpeedCap : -kSpeedCap, vy});
    }
    return false;
}

void MoonCraftMovement::Thrust(Vec2 along, float factor) {
    PhysicsBody* body = Need(rb2d, "physics body");
    if (!body || !SpeedCapAllows(*body)) return;
    // A throttle of 0.5 gives the main engine a factor of 1 and so a force of 9.8; an emergency
    // move at full sidewaysthrust has a factor of 2 and gets 19.6.
    body->AddForceAlongOwnAxes(along * (factor * kForceUnit));
}

void MoonCraftMovement::MainEngine() {
    Thrust(kUp, S::mainenginethrustlevel * kMainEngineFactor);
}

void MoonCraftMovement::Forward() {
    Thrust(kUp, sidewaysthrust);
}

void MoonCraftMovement::EmergencyForward() {
    Thrust(kUp, sidewaysthrust * 2);
}

void MoonCraftMovement::Backward() {
    Thrust(kDown, sidewaysthrust);
}

void MoonCraftMovement::EmergencyBackward() {
    Thrust(kDown, sidewaysthrust * 2);
}

void MoonCraftMovement::MoveLeft() {
    Thrust(kLeft, sidewaysthrust);
}

void MoonCraftMovement::MoveRight() {
    Thrust(kRight, sidewaysthrust);
}

void MoonCraftMovement::Turn(float degrees) {
    if (PhysicsBody* body = Need(rb2d, "physics body")) {
        // Sets the angle directly instead of applying a torque, so this adds no spin that would
        // carry on after the control is released.
        body->SetRotation(body->Rotation() + degrees);
    }
}

void MoonCraftMovement::RotateLeft() {
    // The rate is in degrees per second, so the tick's length turns it into this tick's angle.
    // Positive is anticlockwise.
    Turn(rotatethrust * PhysicsDelta());
}

void MoonCraftMovement::RotateRight() {
    Turn(-rotatethrust * PhysicsDelta());
}

}  // namespace oy
