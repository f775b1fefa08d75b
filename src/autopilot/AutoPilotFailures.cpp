#include "autopilot/AutoPilotFailures.hpp"

#include <iterator>
#include <string>

#include "autopilot/Placement.hpp"
#include "platform/ClassValues.hpp"
#include "platform/DebugLog.hpp"
#include "platform/PhysicsBody.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {

const ClassValues AutoPilotFailures::classValues{"AutoPilotFailures",
                                                 {{"failuretest", &failuretest}}};

namespace {

// The five tests, by the counter value that names them; each leaves the counter one on.
struct FailureTest {
    const char* name;
    Vec2 position;
    Vec2 velocity;
};
constexpr FailureTest kTests[] = {
    // Out over the left edge of the play area (the signal fades to nothing at x = -200).
    {"LeftBoundary", {0, 2000}, {-10, 0}},
    // Out over the right edge (x = 3300).
    {"RightBoundary", {3000, 2000}, {10, 0}},
    // Diving at Earth from just above the height where re-entry begins.
    {"EarthAttempt", {0, 1200}, {0, -10}},
    // Climbing at the moon from just under the height where its gravity takes over.
    {"MoonAttempt", {0, 8800}, {0, 10}},
    // Fast into the station beside the build location.
    {"CollisionTest", {2990, 4999}, {20, 0}},
};

}  // namespace

void AutoPilotFailures::OnStart() {
    staticsnvariables = FindScript<StaticsnVariables>();
    failuretest = kNonePending;
}

void AutoPilotFailures::FailureInitiate() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    if (!board) return;
    std::string_view vehicle;
    if (board->camerafocus == focus::kLander) {
        vehicle = name::kLander;
    } else if (board->camerafocus == focus::kDrone) {
        vehicle = name::kDrone;
    } else {
        return;  // the pad or the rocket in focus: no vehicle to test
    }
    if (failuretest < 0 || failuretest >= static_cast<int>(std::size(kTests))) {
        StaticsnVariables::damageindicator = 0;
        return;
    }
    SceneObject* found = Need(Find(vehicle), vehicle);
    player = found ? found->Handle() : ObjectHandle{};
    if (!found) return;  // nothing to test: the test stays pending
    prb2d = found->Get<PhysicsBody>();
    const FailureTest& test = kTests[failuretest];
    DebugLog::Write(std::string("AutoPilotFailures: ") + test.name);
    PlaceKeepingRotation(*found, prb2d.Get(), test.position, test.velocity,
                         staticsnvariables.Get());
    ++failuretest;
}

}  // namespace oy
