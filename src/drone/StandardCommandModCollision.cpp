/*
 * Turns contacts and out-of-field heights into losses on the shared damageindicator.
 * OnTriggerContact picks the points and the message from the other object's tag and passes them to
 * Hit, which lowers the condition first and then has ShowDamage derive marks, power and warning
 * from the new value. OnFrame subtracts on its own, without Hit, so leaving the field changes no
 * marks and writes no log line.
 */
#include "drone/StandardCommandModCollision.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/PhysicsBody.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/AudioSource.hpp"
#include "state/AlertBanner.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/SystemLog.hpp"

namespace oy {

using S = StaticsnVariables;

namespace {

constexpr const char* kDamaged = "Damage detected";
constexpr const char* kCatastrophic = "Catastrophic damage detected";

}  // namespace

void StandardCommandModCollision::OnCreate() {
    GameScript::OnCreate();
    staticsnvariables = FindScript<StaticsnVariables>();
}

void StandardCommandModCollision::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
    for (std::size_t i = 0; i < damage.size(); ++i) {
        Show(damage[i], false, "damage" + std::to_string(i + 1));
    }
    damagepower = 100;
}

void StandardCommandModCollision::OnFrame() {
    const float y = OwnTransform().Position().y;
    // One frame outside takes an intact drone from 10 to 0, and every further frame outside takes
    // 10 more.
    if (y <= kFloor || y >= kCeiling) S::damageindicator -= kOutOfBoundsDamage;
}

void StandardCommandModCollision::OnTriggerContact(SceneObject& other) {
    if (other.CompareTag(tag::kTrack)) {
        // The track test uses the speed the flight model last published on the blackboard; the
        // junk test below reads the body itself.
        const bool hard = std::fabs(S::cmdmodxvelocity) > kTrackHardSpeed ||
                          std::fabs(S::cmdmodyvelocity) > kTrackHardSpeed;
        Hit(hard ? 10 : 1, hard ? kCatastrophic : kDamaged);
    }
    if (other.CompareTag(tag::kPayload)) Hit(2, kDamaged);
    if (other.CompareTag(tag::kSatDamage)) {
        const PhysicsBody* body = Need(rb2d, "rb2d");
        const Vec2 v = body ? body->Velocity() : Vec2{};
        const bool hard = std::fabs(v.x) > kJunkHardSideways || std::fabs(v.y) > kJunkHardUpDown;
        Hit(hard ? 10 : 1, hard ? kCatastrophic : kDamaged);
    }
    if (other.CompareTag(tag::kSea)) Hit(3, nullptr);
}

void StandardCommandModCollision::Hit(int points, const char* message) {
    S::damageindicator -= points;
    ShowDamage(S::damageindicator);
    if (!message) return;
    Log().CommandModUpdate(message);
    if (const AudioSource* sound = Need(boink, "boink"); sound && sound->Clip()) {
        AudioMixer::Shared().PlayOneShotAt(*sound->Clip(), OwnTransform().Position(), kBoinkVolume);
    }
}

void StandardCommandModCollision::ShowDamage(int condition) {
    // An intact drone (or one repaired above 10) keeps its marks and reports nothing.
    if (condition >= 10) return;
    // Condition 7 shows marks 1 to 3; from condition 1 downwards all nine show, as there is no
    // tenth mark.
    const int marks = condition <= 1 ? 9 : 10 - condition;
    for (int i = 0; i < static_cast<int>(damage.size()); ++i) {
        Show(damage[i], i < marks, "damage" + std::to_string(i + 1));
    }
    // The floor of 1 keeps the figure at 10 % or more: condition 4 gives 40, condition -3 still
    // 10.
    damagepower = 10 * std::max(condition, 1);
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board || board->camerafocus != focus::kDrone) return;
    Log().CommandModUpdate("DAMAGE!! power reduced to " + std::to_string(damagepower) + "%");
    Alert().DamageAlert();
}

}  // namespace oy
