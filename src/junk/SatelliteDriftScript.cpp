/*
 * Moves one satellite across the field and publishes where it is. OnCreate takes the number and
 * first direction from the junk field's `counter`. OnFrame then drifts or stands still, picks the
 * direction for the next frame from x, and writes the position into the shared table.
 */
#include "junk/SatelliteDriftScript.hpp"

#include <string>

#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneObject.hpp"
#include "state/SceneNames.hpp"
#include "state/TargetNumbers.hpp"

namespace oy {

using J = StandardSatelliteControl;

// The upper bounds are inclusive: 10 gives no spin, 11 and 20 give 0.2, 21 gives 0.5 and 41 gives
// 1.
float SatelliteDriftScript::SpinFor(int satdiff) {
    if (satdiff <= 10) return 0;
    if (satdiff <= 20) return 0.2f;
    if (satdiff <= 40) return 0.5f;
    return 1.0f;
}

void SatelliteDriftScript::OnCreate() {
    DriftingJunkScript::OnCreate();
    // Named as soon as it is made, from the number being made: two replacements made in one
    // frame would otherwise both take the later number.
    if (J::counter >= 1 && J::counter <= target::kSatellites) {
        number_ = J::counter;
        Object().SetName(name::Satellite(number_));
        place_ = std::string(name::kTestingPositions) + name::SatelliteParking(number_);
        moveleft = number_ % 2 == 1;
        moveright = !moveleft;
    }
}

void SatelliteDriftScript::OnStart() {
    speed = 5;
    rb2d = Object().Get<PhysicsBody>();
    int1 = 0;
    int2 = 1;
}

void SatelliteDriftScript::Drift() {
    rotationspeed = SpinFor(J::satdiff);
    if (moveleft) {
        SetVelocity({-speed, 0});
        OwnTransform().Rotate(rotationspeed);
    }
    if (moveright) {
        SetVelocity({speed, 0});
        OwnTransform().Rotate(-rotationspeed);
    }
}

// Drift runs before the band check, so a turn found here moves the satellite from the next frame
// on. Between the two limits neither flag changes, which keeps the current direction.
void SatelliteDriftScript::OnFrame() {
    if (AutopilotOn()) {
        SetVelocity({0, 0});
        int1 = 1;
        if (rearmsParking_ && int2 == 1) Park(place_);
    } else {
        Drift();
        if (rearmsParking_) {
            int1 = 0;
            int2 = 1;
        }
    }
    const float x = OwnTransform().Position().x;
    if (x < kTurnLeftOf) {
        moveleft = false;
        moveright = true;
    } else if (x > kTurnRightOf) {
        moveleft = true;
        moveright = false;
    }
    if (!rearmsParking_ && int1 == 1 && int2 == 1) Park(place_);
    // Null for a number that is not a junk target, in which case nothing is published.
    if (const J::Coordinates* at = J::ForTarget(target::Satellite(number_))) {
        const Vec3 position = OwnTransform().Position();
        *at->x = position.x;
        *at->y = position.y;
    }
}

}  // namespace oy
