/*
 * Sorts trigger contacts by tag and compares the lander's speed with that tag's limits to choose
 * the damage.
 */
#include "moon/StandardLanderCollission.hpp"

#include <cmath>

#include "platform/PhysicsBody.hpp"
#include "state/SceneNames.hpp"

namespace oy {

void StandardLanderCollission::OnStart() {
    rb2d = Object().Get<PhysicsBody>();
}

void StandardLanderCollission::OnTriggerContact(SceneObject& other) {
    const PhysicsBody* body = Need(rb2d, "rb2d");
    // Without a body the speed counts as zero, so track and junk are judged gentle.
    const Vec2 v = body ? body->Velocity() : Vec2{};
    const auto judge = [this](bool harsh) {
        Hit(harsh ? kCatastrophic : kTouch, harsh ? kCatastrophicLine : kDamageLine);
    };
    if (other.CompareTag(tag::kTrack)) {
        // Each component is judged alone: (3, -3) costs 1 point, (0, -3.1) costs 10.
        judge(std::fabs(v.x) > kTrackHard || std::fabs(v.y) > kTrackHard);
    }
    if (other.CompareTag(tag::kSatDamage)) {
        judge(std::fabs(v.x) > kJunkHardSideways || std::fabs(v.y) > kJunkHardUpDown);
    }
    if (other.CompareTag(tag::kPayload)) Hit(kPayload, kDamageLine);
}

}  // namespace oy
