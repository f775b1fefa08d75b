#include "dashboard/DashboardMissionImageScroller.hpp"

#include <cmath>

#include "platform/PhysicsBody.hpp"
#include "platform/ui/Slider.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

// The build stage at which the station and the moonlander are complete.
constexpr int kAllBuilt = 13;

}  // namespace

void DashboardMissionImageScroller::OnStart() {
    TakeBodyAndReset();
}

void DashboardMissionImageScroller::OnActivate() {
    // The first activation comes with the creation step, before the start step: it resets too.
    TakeBodyAndReset();
}

void DashboardMissionImageScroller::TakeBodyAndReset() {
    rb2d = Object().Get<PhysicsBody>();
    DefaultLeft();
}

void DashboardMissionImageScroller::DefaultLeft() {
    SetValue(missionslider, 0, "missionslider");
    Drive(0);
    OwnTransform().SetLocalPosition(kStartPosition);
}

void DashboardMissionImageScroller::Drive(float xVelocity) {
    if (PhysicsBody* body = Need(rb2d, "rb2d")) body->SetVelocity({xVelocity, 0});
}

void DashboardMissionImageScroller::OnPhysics() {
    const float slider = ValueOf(missionslider, "missionslider");
    const float x = OwnTransform().LocalPosition().x;
    velocity = std::fabs(slider);
    if (StaticsnVariables::buildstation == kAllBuilt) {
        // Reversed, and the stops do not hold (see the header).
        if (slider < 0 && x < kRightStop) {
            Drive(-velocity);
        } else if (slider > 0 && x > kLeftStop) {
            Drive(velocity);
        } else {
            Drive(0);
        }
        return;
    }
    if (slider < 0) {
        Drive(x < kRightStop ? velocity : 0);
    } else if (slider > 0 && x > kLeftStop) {
        Drive(-velocity);
    } else {
        Drive(0);
    }
}

}  // namespace oy
