/*
 * Turns the probe's contact with a docking box into the hand-over from lander to vehicle. The
 * start step takes the sprite and the body from the lander object and the contact handler uses
 * them, so that object must be supplied before start. Each step checks its own reference, so a
 * missing one skips that step and the others still run.
 */
#include "moon/StandardLanderCollider.hpp"

#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/render/Sprite.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

void StandardLanderCollider::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardLanderCollider::OnStart() {
    if (SceneObject* lander = Need(landerspritegameobject, "landerspritegameobject")) {
        landersprite = lander->Get<Sprite>();
        landerbody = lander->Get<PhysicsBody>();
    }
}

void StandardLanderCollider::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kMoonVehicleDockBox)) return;
    DebugLog::Write("Triggered docking");
    if (PhysicsBody* body = Need(landerbody, "the lander's body")) {
        body->SetVelocity({0, 0});
        body->SetGravityScale(0);
    }
    if (Sprite* sprite = Need(landersprite, "the lander's picture")) sprite->SetEnabled(false);
    if (StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables")) {
        board->landerdocked = true;
    }
    if (const AudioSource* sound = Need(dock, "dock"); sound && sound->Clip()) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kDockVolume);
    }
    // Removed last, because the steps above still use its body and its picture.
    if (SceneObject* lander = Need(landerspritegameobject, "landerspritegameobject")) {
        GetScene().Destroy(*lander);
    }
}

}  // namespace oy
