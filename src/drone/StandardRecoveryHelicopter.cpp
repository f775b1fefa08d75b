/*
 * Flies a recovery helicopter as a small state machine whose state lives in blackboard flags,
 * reached through the member pointers of its Route. Each physics tick picks one phase from those
 * flags: FlyOut ends by setting `hover`, Lower by setting `hooked`, and Carry by setting
 * `launchcycle`, which the following tick turns into a save and a scene reload. Within a phase,
 * progress is read back from the helicopter's own pose, so its height, facing and tilt decide the
 * next step.
 */
#include "drone/StandardRecoveryHelicopter.hpp"

#include "drone/RecoveryProgress.hpp"
#include "launch/StandardLaunchReload.hpp"
#include "platform/SceneObject.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

using S = StaticsnVariables;

void StandardRecoveryHelicopter::OnCreate() {
    GameScript::OnCreate();
    launchreload = FindScript<StandardLaunchReload>();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardRecoveryHelicopter::OnStart() {
    launchcycle = false;
    launchcycleint = 0;
    int1 = 0;
    int2 = 1;
    if (const SceneObject* heli = Need(*Bound().helicopter, "helicopter")) {
        helilocation = heli->transform.Position();
        helirotation = heli->transform.Rotation();
    }
}

void StandardRecoveryHelicopter::OnPhysics() {
    // Tested before anything moves, so the reload comes one tick after Carry reports home; `int2`
    // keeps it from running twice.
    if (launchcycle && int2 == 1) {
        int2 = 0;
        ReloadLaunch();
        return;
    }
    StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    SceneObject* heli = Need(*Bound().helicopter, "helicopter");
    if (!board || !heli) return;

    const bool recovering = board->*route_.recovery;
    ShowRecoveryParts(recovering);
    // `unhooked` freezes the helicopter where it is, but the call above still keeps its rotor
    // turning while the recovery flag is set.
    if (!recovering || board->*route_.unhooked) return;
    Transform& pose = heli->transform;
    if (!(board->*route_.hover)) {
        FlyOut(*board, pose);
    } else if (!(board->*route_.hooked)) {
        Lower(*board, pose);
    } else {
        Carry(pose);
    }
}

void StandardRecoveryHelicopter::ShowRecoveryParts(bool recovering) {
    const Parts parts = Bound();
    if (recovering) {
        if (SceneObject* rotor = Need(*parts.rotor, "heliroter")) {
            rotor->transform.Rotate(kRotorRate * PhysicsDelta());
        }
        Show(*parts.audio, true, "heliaudio");
    }
    Show(*parts.hook, recovering, "hook");
    Show(*parts.baseCollider, !recovering, "base collider");
}

// ---- The phases ------------------------------------------------------------------------------

void StandardRecoveryHelicopter::FlyOut(StaticsnVariables& board, Transform& heli) {
    // Recomputed every tick of this phase, so the target follows the drone; Lower then uses the
    // last value stored here.
    commandmodxposition = S::cmdmodx + kTargetAhead;
    const float target = commandmodxposition;
    const float height = heli.LocalPosition().y;
    const bool forward = heli.LocalScale().x > 0;
    const float x = heli.Position().x;

    if (TiltValue(heli) > 0 && height <= kOnPad && forward) Tilt(heli);
    if (TiltValue(heli) <= 0 && heli.LocalPosition().y < kCruise) {
        heli.Translate({0, kClimbStep, 0}, Space::World);
    }
    if (heli.LocalPosition().y >= kCruise && forward) {
        // The tilt value is the sine of half the angle, so -0.04 is a lean of about 4.6 degrees,
        // reached from level in roughly half a second at 10 degrees a second.
        if (TiltValue(heli) > kLeanForward) {
            Tilt(heli);
        } else {
            const float along = route_.turnAtLocalX ? heli.LocalPosition().x : x;
            const float turn = route_.turnAtLocalX ? route_.turnPoint : target + route_.turnPoint;
            if (along < turn) {
                heli.Translate({kFlyStep, 0, 0}, Space::World);
            } else {
                // The negative scale is what later ticks read as facing back. The new angle of 4.7
                // degrees gives a tilt value of about 0.041, just over kLeanBack, so the flight
                // back can start without tilting first.
                heli.SetLocalScale({-1, 1, 1});
                heli.SetLocalEulerAngles({0, 0, kFacingBackAngle});
            }
        }
        return;
    }
    if (forward) return;
    if (heli.Position().x >= target) {
        if (TiltValue(heli) >= kLeanBack) heli.Translate({-kFlyStep, 0, 0}, Space::World);
        if (heli.LocalPosition().y < kCruise) heli.Translate({0, kClimbStep, 0}, Space::World);
    }
    // The position is read again after the move above, so levelling can begin in the same tick
    // that reaches the target. `hover` waits until the tilt is gone.
    if (heli.Position().x <= target) {
        if (TiltValue(heli) > 0) {
            Tilt(heli);
        } else {
            board.*route_.hover = true;
        }
    }
}

void StandardRecoveryHelicopter::Lower(StaticsnVariables& board, Transform& heli) {
    const bool back = heli.LocalScale().x < 0;
    if (!back || heli.Position().x > commandmodxposition) return;
    // From a height of exactly 1.84, eight steps of 0.1 lead to 1.04, and the ninth tick hooks on.
    if (heli.LocalPosition().y > kHookHeight) {
        heli.Translate({0, -kClimbStep, 0}, Space::World);
        return;
    }
    board.*route_.hooked = true;
    // Published at once, so the drone's flight model never reads a stale hook point.
    PublishHookPoint(heli);
}

void StandardRecoveryHelicopter::Carry(Transform& heli) {
    if (heli.LocalScale().x < 0) {
        // Taken before the climb, so the choices below use the pose from the start of the tick.
        // Climbing and flying left can share a tick, while the final descent starts only at or
        // left of `homeX`.
        const Vec3 at = heli.Position();
        if (heli.LocalPosition().y < kCarry && at.x > route_.climbRightOf) {
            heli.Translate({0, kClimbStep, 0}, Space::World);
        }
        if (at.x > route_.fastLeftTo) {
            heli.Translate({-kCarryStep, 0, 0}, Space::World);
        } else if (at.x > route_.homeX) {
            heli.Translate({-kSlowCarryStep, 0, 0}, Space::World);
        } else if (at.y > route_.homeY) {
            heli.Translate({0, -kClimbStep, 0}, Space::World);
        } else {
            launchcycle = true;
            launchcycleint = 1;
        }
    }
    // Published after the move, so the hook point matches where the helicopter now is: at (10, 8)
    // it is (8.7, 3.08).
    PublishHookPoint(heli);
}

void StandardRecoveryHelicopter::PublishHookPoint(const Transform& heli) {
    const Vec3 at = heli.Position();
    *route_.hookx = at.x - kHookBehind;
    *route_.hooky = at.y - kHookBelow;
}

void StandardRecoveryHelicopter::Tilt(Transform& heli) {
    heli.Rotate(kTiltRate * PhysicsDelta());
}

float StandardRecoveryHelicopter::TiltValue(const Transform& heli) const {
    return Quaternion::FromEuler(heli.LocalEulerAngles()).z;
}

void StandardRecoveryHelicopter::ReloadLaunch() {
    // Zeroed before the saves and the reload, and all four saves run before the scene is reloaded.
    S::startselector = 0;
    RecoveryProgress::SaveStores();
    RecoveryProgress::SaveBuildDroneSteps();
    RecoveryProgress::SaveSelector();
    RecoveryProgress::SaveSatDiff();
    CancelScheduled();
    ReloadScene();
}

}  // namespace oy
