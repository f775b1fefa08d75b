#include "launch/StandardRocketMovement.hpp"

#include "platform/PhysicsBody.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

namespace {

// Gravity by height once released: lighter band by band, none from 1500 up.
float GravityAt(float y) {
    if (y > 0 && y < 300) return 0.8f;
    if (y >= 300 && y < 600) return 0.7f;
    if (y >= 600 && y < 900) return 0.5f;
    if (y >= 900 && y < 1500) return 0.3f;
    return 0;
}

}  // namespace

void StandardRocketMovement::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardRocketMovement::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    if (rb2d) templatedrag_ = rb2d->LinearDrag();
    islaunched = false;
    mainenginetofull = false;
    rocketthrust = kThrust;
    Object().SetName(name::kRocket);
    diff = 360;
    int1 = 0;
}

void StandardRocketMovement::OnPhysics() {
    // Without the blackboard or its body the rocket idles.
    if (!Need(staticsnvariables, "StaticsnVariables") || !Need(rb2d, "physics body")) return;
    StaticsnVariables& board = *staticsnvariables;
    const Vec2 position = rb2d->Position();

    if (position.x > kDestroyX) GetScene().Destroy(Object());
    if (position.x > kPayloadLostX && board.rendezvous) board.payloadbool = false;

    if (board.earthlaunched && int1 == 0) {
        int1 = 1;
        Schedule("Ignition", kIgnitionDelay, &StandardRocketMovement::Ignition);
    }

    PublishTelemetry();
    LeanPicture(board);
    SteerAndGravity(position.y);
    CoastUnderAutopilot(board, position.y);
    if (mainenginetofull) Engine(board);

    if (board.resetdestroy) GetScene().Destroy(Object());
}

void StandardRocketMovement::PublishTelemetry() {
    const Vec2 velocity = rb2d->Velocity();
    StaticsnVariables::rocketxvelocity = velocity.x;
    StaticsnVariables::rocketyvelocity = velocity.y;
    if (const SceneObject* drone = Need(commandmodsprite, "commandmodsprite")) {
        const Vec3 seat = drone->transform.Position();
        StaticsnVariables::rocketx = seat.x;
        StaticsnVariables::rockety = seat.y;
        StaticsnVariables::commandmodspritetransform = seat;
    }
    if (const SceneObject* picture = Need(rocketsprite, "rocketsprite")) {
        StaticsnVariables::rocketrotation = picture->transform.EulerAngles();
    }
    StaticsnVariables::rocketrotationz = rb2d->Rotation();
}

void StandardRocketMovement::LeanPicture(const StaticsnVariables& board) {
    const float angle = rb2d->Rotation();
    if (angle <= 330 || board.stage2sep) return;
    SceneObject* sprite = Need(rocketsprite, "rocketsprite");
    if (!sprite) return;
    Transform& picture = sprite->transform;
    Vec3 euler = picture.LocalEulerAngles();
    euler.z = (angle - diff) * 0.5f;
    picture.SetLocalEulerAngles(euler);
}

void StandardRocketMovement::SteerAndGravity(float y) {
    if (y >= kSpaceHeight) {
        rb2d->SetGravityScale(0);
        return;
    }
    rb2d->SetRotation(rb2d->Rotation() - StaticsnVariables::rocketrotationfloat * PhysicsDelta());
    rb2d->SetGravityScale(islaunched ? GravityAt(y) : 0.0f);
}

void StandardRocketMovement::CoastUnderAutopilot(const StaticsnVariables& board, float y) {
    // The autopilot brings the freed drone back onto the payload by matching the sums of the two
    // velocities once (AutoPilotLaunch): it slows the drone to a little under the rocket's speed
    // and lets it coast back, which only closes in while the rocket keeps its speed. The drag
    // that slows a burnt-out rocket for a hand-flown docking (kLinearDrag, GameRocket.hpp) would
    // take that margin off within a second, so while the autopilot is on the rocket coasts in
    // space without it, like the drone.
    const bool coasting = y >= kSpaceHeight && board.autopilononoff;
    rb2d->SetLinearDrag(coasting ? 0.0f : templatedrag_);
}

void StandardRocketMovement::Engine(const StaticsnVariables& board) {
    int& stage1 = StaticsnVariables::rocketstage1fuel;
    int& stage2 = StaticsnVariables::rocketstage2fuel;
    if (stage1 > 0 && !board.stage2) {
        --stage1;
    } else if (stage2 > 0 && board.stage2) {
        --stage2;
    } else {
        // Nothing to burn this tick; with both stages spent the engine is off for good.
        if (stage1 <= kStage1Reserve && stage2 <= 0) mainenginetofull = false;
        return;
    }

    const Vec2 velocity = rb2d->Velocity();
    const bool withinCap = velocity.x >= -kSpeedCap && velocity.x <= kSpeedCap &&
                           velocity.y >= -kSpeedCap && velocity.y <= kSpeedCap;
    if (withinCap) {
        rb2d->AddForceAlongOwnAxes({0, rocketthrust});
    } else if (velocity.y > kSpeedCap) {
        rb2d->SetVelocity({velocity.x, kSpeedCap});
    } else if (velocity.y < -kSpeedCap) {
        rb2d->SetVelocity({velocity.x, -kSpeedCap});
    } else if (velocity.x > kSpeedCap) {
        rb2d->SetVelocity({kSpeedCap, velocity.y});
    } else {
        rb2d->SetVelocity({-kSpeedCap, velocity.y});
    }
}

void StandardRocketMovement::Ignition() {
    Play(stage1engines1, "stage1engines1");
    Play(stage1engines2, "stage1engines2");
    Play(stage1engines3, "stage1engines3");
    Play(stage1embers1, "stage1embers1");
    Play(stage1embers2, "stage1embers2");
    Play(stage1embers3, "stage1embers3");
    Play(stage1smoke1, "stage1smoke1");
    Play(stage1audio, "stage1audio");
    Schedule("Launched", kReleaseDelay, &StandardRocketMovement::Launched);
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->rocketisactive = true;
    }
    if (SceneObject* exhaust = Need(Find(name::kLaunchExhaust), name::kLaunchExhaust)) {
        launchpadexhaust = exhaust->Handle();
        exhaust->SetActive(true);
    }
    Log().RocketUpdate("Main engine start");
}

void StandardRocketMovement::Launched() {
    islaunched = true;
    mainenginetofull = true;
    Log().LaunchPadUpdate("Vehicle free");
}

}  // namespace oy
