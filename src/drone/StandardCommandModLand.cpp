#include "drone/StandardCommandModLand.hpp"

#include <algorithm>

#include "dashboard/DashboardIndicators.hpp"
#include "drone/StandardCommandModMover.hpp"
#include "platform/Math.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/StandardSignalControl.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

constexpr float kArmHeight = 800;
constexpr float kAutoDeployHeight = 100;

// The two canopy forces are thrust factors, as the flight model's (its main engine gives 2 at
// full throttle in space), turned into forces through the same kForceUnit so that they keep their
// strength against the drone's own thrusters and gravity whatever the drone's mass (1, see
// GameDrone.hpp). The drift damping is then worth full sideways thrust (0.156 units/s per tick).
// The descent hold is 50 times that, 7.8 units/s in one tick: it stops a dive at once, but would
// throw a drone just over its allowed speed upwards (at -3 near the ground, to +4.8 and some 20
// units back up), so it pushes only as hard as brings the fall back to the allowed speed.
constexpr float kDriftForce = 2 * StandardCommandModMover::kForceUnit;
constexpr float kHoldForce = 100 * StandardCommandModMover::kForceUnit;
// Sideways speeds within this band are left alone (units/s).
constexpr float kDriftTolerance = 0.5f;
// Below this height under the canopy the drone is on the ground: more hard-landing frames.
constexpr float kTouchdownHeight = 3;
// A touch-down without parachutes below height 10 faster than this is a hard one (units/s).
constexpr float kHardTouchdownSpeed = -15;

// The automatic deployment: the fastest fall allowed in each height band close to the ground.
// Heights of exactly 25 and of 10 or less lie in no band: there the parachutes are not opened.
bool FallingTooFast(float y, float vy) {
    if (y > 50) return vy < -30;
    if (y > 25) return vy < -20;
    if (y > 10 && y < 25) return vy < -15;
    return false;
}

// The descent speed held under the canopy, by height: the lower, the gentler.
float AllowedDescent(float y) {
    if (y > 700) return -20;
    if (y > 300) return -15;
    if (y > 100) return -10;
    if (y > 20) return -7;
    return -3;
}

}  // namespace

void StandardCommandModLand::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
    dashboardindicators = FindScript<DashboardIndicators>();
}

void StandardCommandModLand::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    int1 = 0;
    int2 = 1;
    int3 = 0;
    int4 = 1;
    delaytimer = kHardLandingFrames;
}

void StandardCommandModLand::OnFrame() {
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    const float y = S::cmdmody;
    const float vy = S::cmdmodyvelocity;

    ArmOnce(*board);
    AnnounceParachutesOnce();
    if (y < kArmHeight && vy <= 0) {
        land = true;
        landint = 1;
    }
    DeployIfFallingTooFast(*board, y, vy);
    if (board->parachuteenable) DescendUnderCanopy(*board, y, vy);
}

void StandardCommandModLand::ArmOnce(StaticsnVariables& board) {
    if (!land || int2 != 1) return;
    // After an aborted launch the drone comes down on its own: nothing is offered.
    const DashboardIndicators* indicators = Need(dashboardindicators, "DashboardIndicators");
    if (indicators && indicators->aborttext) return;
    board.parachutepanel = true;
    Log().CommandModUpdate("Landing abort system armed");
    int1 = 1;
    int2 = 0;
}

void StandardCommandModLand::AnnounceParachutesOnce() {
    if (!syslogpara || int4 != 1) return;
    Log().CommandModUpdate("Landing abort system triggered");
    Log().CommandModUpdate("Parachutes enabled");
    Schedule("EndLevel", kEndDelay, &StandardCommandModLand::EndLevel);
    int3 = 1;
    int4 = 0;
}

void StandardCommandModLand::DeployIfFallingTooFast(StaticsnVariables& board, float y, float vy) {
    if (y >= kAutoDeployHeight || board.parachuteenable) return;
    if (FallingTooFast(y, vy)) {
        board.parachuteenable = true;
    } else if (y < 10 && vy < kHardTouchdownSpeed && S::landreset > 0) {
        HardLandingFrame();
    }
}

void StandardCommandModLand::DescendUnderCanopy(StaticsnVariables& board, float y, float vy) {
    S::mainenginethrustlevel = 0;
    board.ClearNavigationThrust();
    PhysicsBody* body = Need(rb2d, "physics body");
    if (!body) return;

    // Hanging askew: turn anticlockwise until upright before anything else.
    const float angle = NormalizeDegrees(body->Rotation());
    if (angle > kUprightTolerance) {
        body->SetRotation(angle + 2 * rotatethrustupright * PhysicsDelta());
        return;
    }
    body->SetRotation(0);
    Show(parachute, true, "parachute");
    syslogpara = true;
    syslogparaint = 1;

    const Vec2 velocity = body->Velocity();
    if (velocity.x < -kDriftTolerance) body->AddForce({kDriftForce, 0});
    if (velocity.x > kDriftTolerance) body->AddForce({-kDriftForce, 0});
    const float allowed = AllowedDescent(y);
    if (vy < allowed) {
        const float needed = body->Mass() * (allowed - velocity.y) / PhysicsDelta();
        body->AddForce({0, std::clamp(needed, 0.0f, kHoldForce)});
    }
    if (y < kTouchdownHeight && S::landreset > 0) HardLandingFrame();
}

void StandardCommandModLand::HardLandingFrame() {
    --delaytimer;
    if (delaytimer < 0) {
        --S::landreset;
        delaytimer = kHardLandingFrames;
    }
}

void StandardCommandModLand::EndLevel() {
    StandardSignalControl::signalstrength = 0;
}

}  // namespace oy
