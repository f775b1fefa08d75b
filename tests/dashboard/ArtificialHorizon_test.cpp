/*
 * Checks which class-wide rotation the ball's angle takes for each camera focus. The three
 * rotations get different z values, so the angle after one tick tells which of them was used: 10
 * for the lander, 20 for the rocket, 30 for the drone.
 */
#include <gtest/gtest.h>

#include "dashboard/ArtificialHorizon.hpp"
#include "platform/SceneDirector.hpp"
#include "state/CameraFocus.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class ArtificialHorizonTest : public test::StateTest {};

TEST_F(ArtificialHorizonTest, BallTurnsWithTheVehicleInFocusAndHoldsOtherwise) {
    SceneDirector director;
    director.Register("Horizon", [](Scene& scene) {
        scene.CreateObject("StaticsnVariables").Add<S>();
        ArtificialHorizon& horizon = scene.CreateObject("Horizon").Add<ArtificialHorizon>();
        horizon.horizonball = scene.CreateObject("Ball").Handle();
    });
    ASSERT_TRUE(director.LoadNow("Horizon"));
    Scene& scene = *director.Active();
    S& board = *scene.FindScript<S>();
    SceneObject& ball = *scene.FindScript<ArtificialHorizon>()->horizonball.Get();
    S::landerrotation = {0, 0, 10};
    S::rocketrotation = {0, 0, 20};
    S::cmdmodrotation = {0, 0, 30};
    // The rows share one scene and run in order, so each tick starts from the angle the row before
    // it left. The last two rows expect the 30 set by the drone row.
    const struct {
        int focus;
        float angle;
    } cases[] = {{focus::kLander, 10},
                 {focus::kRocket, 20},
                 {focus::kDrone, 30},
                 {focus::kLaunchPad, 30},
                 {0, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        board.camerafocus = c.focus;
        scene.FrameTick();
        EXPECT_NEAR(ball.transform.Angle(), c.angle, 1e-4);
    }
}

}  // namespace
}  // namespace oy
