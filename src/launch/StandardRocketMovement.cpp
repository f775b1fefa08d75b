#include "launch/StandardRocketMovement.hpp"

#include "dashboard/StandardLogControl.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "state/StaticsnVariables.hpp"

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

void PlayEffect(const Ref<ParticleEffect>& effect) {
    if (effect) effect->Play();
}

}  // namespace

void StandardRocketMovement::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
    syslog = FindScript<StandardLogControl>();
}

void StandardRocketMovement::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    islaunched = false;
    mainenginetofull = false;
    rocketthrust = kThrust;
    Object().SetName("Rocket");
    diff = 360;
    int1 = 0;
}

void StandardRocketMovement::OnPhysics() {
    if (!staticsnvariables) {
        ReportOnce(reportedBoard_,
                   "StandardRocketMovement: no blackboard in this scene; rocket idle");
        return;
    }
    if (!rb2d) {
        ReportOnce(reportedBody_,
                   "StandardRocketMovement: the rocket has no physics body; rocket idle");
        return;
    }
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
    if (mainenginetofull) Engine(board);

    if (board.resetdestroy) GetScene().Destroy(Object());
}

void StandardRocketMovement::PublishTelemetry() {
    const Vec2 velocity = rb2d->Velocity();
    StaticsnVariables::rocketxvelocity = velocity.x;
    StaticsnVariables::rocketyvelocity = velocity.y;
    if (commandmodsprite) {
        const Vec3 seat = commandmodsprite->transform.Position();
        StaticsnVariables::rocketx = seat.x;
        StaticsnVariables::rockety = seat.y;
        StaticsnVariables::commandmodspritetransform = seat;
    } else {
        ReportOnce(reportedCommandMod_,
                   "StandardRocketMovement: no commandmodsprite; position not published");
    }
    if (rocketsprite) {
        StaticsnVariables::rocketrotation = rocketsprite->transform.EulerAngles();
    } else {
        ReportOnce(reportedSprite_,
                   "StandardRocketMovement: no rocketsprite; rotation and lean skipped");
    }
    StaticsnVariables::rocketrotationz = rb2d->Rotation();
}

void StandardRocketMovement::LeanPicture(const StaticsnVariables& board) {
    const float angle = rb2d->Rotation();
    if (angle <= 330 || board.stage2sep || !rocketsprite) return;
    Transform& picture = rocketsprite->transform;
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
    PlayEffect(stage1engines1);
    PlayEffect(stage1engines2);
    PlayEffect(stage1engines3);
    PlayEffect(stage1embers1);
    PlayEffect(stage1embers2);
    PlayEffect(stage1embers3);
    PlayEffect(stage1smoke1);
    if (stage1audio) stage1audio->Play();
    Schedule("Launched", kReleaseDelay, &StandardRocketMovement::Launched);
    if (staticsnvariables) staticsnvariables->rocketisactive = true;
    if (SceneObject* exhaust = Find("Earth/Landing Pad/LaunchExhaust")) {
        launchpadexhaust = exhaust->Handle();
        exhaust->SetActive(true);
    } else {
        ReportOnce(reportedExhaust_,
                   "StandardRocketMovement: no \"Earth/Landing Pad/LaunchExhaust\"");
    }
    if (syslog) {
        syslog->RocketUpdate("Main engine start");
    } else {
        ReportOnce(reportedLog_, "StandardRocketMovement: no system log; launch lines not written");
    }
}

void StandardRocketMovement::Launched() {
    islaunched = true;
    mainenginetofull = true;
    if (syslog) {
        syslog->LaunchPadUpdate("Vehicle free");
    } else {
        ReportOnce(reportedLog_, "StandardRocketMovement: no system log; launch lines not written");
    }
}

void StandardRocketMovement::ReportOnce(bool& reported, const char* line) {
    if (reported) return;
    DebugLog::Write(line);
    reported = true;
}

}  // namespace oy
