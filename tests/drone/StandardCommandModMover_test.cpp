#include <gtest/gtest.h>

#include "drone/StandardCommandModMover.hpp"
#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class StandardCommandModMoverTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            SceneObject& drone = scene.CreateObject("Drone0");
            drone.transform.SetPosition({120, 1600, 0});
            drone.transform.SetAngle(30);
            PhysicsBody& body = drone.Add<PhysicsBody>();
            body.SetGravityScale(0);
            body.SetVelocity({3, -2});
            drone.Add<StandardCommandModMover>();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
    }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(StandardCommandModMoverTest, EveryTickPublishesTheDronesTelemetry) {
    Scene& scene = *director.Active();
    scene.PhysicsTick();
    EXPECT_FLOAT_EQ(S::cmdmodxvelocity, 3);
    EXPECT_FLOAT_EQ(S::cmdmodyvelocity, -2);
    // Where the drone is (at most one fiftieth of a second's travel from where it started).
    EXPECT_NEAR(S::cmdmodx, 120, 0.07f);
    EXPECT_NEAR(S::cmdmody, 1600, 0.05f);
    EXPECT_NEAR(S::cmdmodrotationz, 30, 1e-3f);
    EXPECT_NEAR(S::cmdmodrotation.z, 30, 1e-3f);

    scene.FindByName("Drone0")->Get<PhysicsBody>()->SetVelocity({0, 10});
    scene.PhysicsTick();
    EXPECT_FLOAT_EQ(S::cmdmodxvelocity, 0);
    EXPECT_FLOAT_EQ(S::cmdmodyvelocity, 10);
    EXPECT_GT(S::cmdmody, 1599.9f);
}

}  // namespace
}  // namespace oy
