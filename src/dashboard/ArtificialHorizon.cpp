/*
 * Each tick the table row whose focus number equals the blackboard's camerafocus supplies the
 * Euler angles for the ball, so another vehicle needs just another row.
 */
#include "dashboard/ArtificialHorizon.hpp"

#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

struct Attitude {
    int focus;
    // Points at the live static rotation, so OnFrame reads the current angles and not a copy from
    // start-up.
    const Vec3* rotation;
};

constexpr Attitude kAttitudes[] = {
    {focus::kLander, &StaticsnVariables::landerrotation},
    {focus::kRocket, &StaticsnVariables::rocketrotation},
    {focus::kDrone, &StaticsnVariables::cmdmodrotation},
};

}  // namespace

void ArtificialHorizon::OnCreate() {
    staticsnvariables = FindScript<StaticsnVariables>();
}

void ArtificialHorizon::OnFrame() {
    const StaticsnVariables* board = Need(staticsnvariables, "StaticsnVariables");
    SceneObject* ball = Need(horizonball, "horizonball");
    if (!board || !ball) return;
    for (const Attitude& attitude : kAttitudes) {
        if (board->camerafocus == attitude.focus)
            ball->transform.SetEulerAngles(*attitude.rotation);
    }
}

}  // namespace oy
