/*
 * Turns a carried payload's contact with the structure into lost damage points, a report line and
 * a sound. StrikeAt picks the first two from the published speed alone.
 */
#include "station/StandardStationCollider.hpp"

#include <cmath>

#include "platform/SceneObject.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

using S = StaticsnVariables;

namespace {
// A knock (either component at most this) and the line between a hard and a catastrophic one.
constexpr float kKnock = 1;
constexpr float kHard = 3;
}  // namespace

StandardStationCollider::Strike StandardStationCollider::StrikeAt(float vx, float vy) {
    const float ax = std::fabs(vx);
    const float ay = std::fabs(vy);
    // One slow axis is enough for a knock: (5, 0.5) costs 1 point, (2, 3) goes on to the hard case
    // and (2, 3.5) to the catastrophic one.
    if (ax <= kKnock || ay <= kKnock) return {1, "Damage detected"};
    if (ax <= kHard && ay <= kHard) return {3, "Damage detected"};
    return {10, "Catastrophic damage detected"};
}

void StandardStationCollider::OnTriggerContact(SceneObject& other) {
    if (!other.CompareTag(tag::kPayloadCollider) && !other.CompareTag(tag::kPayload)) return;
    const Strike strike = StrikeAt(S::cmdmodxvelocity, S::cmdmodyvelocity);
    S::damageindicator -= strike.damage;
    Log().CommandModUpdate(strike.line);
    // Damage and report are already done, so a missing source or clip only drops the sound.
    if (const AudioSource* sound = Need(boink, "boink"); sound && sound->Clip()) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kBoinkVolume);
    }
}

}  // namespace oy
