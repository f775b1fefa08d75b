#include "station/StandardVehicleFixedCollider.hpp"

#include <gtest/gtest.h>

#include "drone/DroneFixture.hpp"
#include "platform/Shape.hpp"
#include "state/SceneNames.hpp"

namespace oy {
namespace {

// A drone rolling right at the dock's speed of one unit a second through the exit trigger, four
// units ahead of it. `tagged` is the tag of the drone's nose trigger.
class StandardVehicleFixedColliderTest : public test::DroneTest {
  protected:
    void Roll(bool restoring, std::string_view tagged) {
        Build({3000, 5000, 0});
        Scene& scene = Active();
        SceneObject& nose = scene.CreateObject("DockingBox", &body->Owner());
        nose.SetTag(tagged);
        nose.transform.SetLocalPosition({0.5f, 0, 0});
        nose.Add<TriggerShape>(ShapeKind::Box, Vec2{0.5f, 0.25f});
        SceneObject& exit = scene.CreateObject("DockExit");
        exit.transform.SetPosition({3004, 5000, 0});
        exit.Add<TriggerShape>(ShapeKind::Box, Vec2{1, 4});
        exit.Add<StandardVehicleFixedCollider>();
        board->fixvehicle = restoring;
        board->allbuttondisabled = true;
        body->SetVelocity({1, 0});
        for (int frame = 0; frame < 150; ++frame) loop.RunFrame();  // 5 s
        ASSERT_GT(body->Position().x, 3004.5f) << "the drone rolled through the trigger";
    }
};

TEST_F(StandardVehicleFixedColliderTest, TheDockingBoxEndsARestorationOnceAndUnlocksTheDashboard) {
    Roll(true, tag::kPlayerDockingBox);
    EXPECT_FALSE(board->fixvehicle);
    EXPECT_FALSE(board->allbuttondisabled);
    EXPECT_EQ(log->said, test::Said{"StationDrone# Vehicle restoration completed"});
}

TEST_F(StandardVehicleFixedColliderTest, OnlyTheDockingBoxLetsTheDroneGo) {
    Roll(true, tag::kPlayer);
    EXPECT_TRUE(board->fixvehicle);
    EXPECT_TRUE(board->allbuttondisabled);
    EXPECT_TRUE(log->said.empty());
}

TEST_F(StandardVehicleFixedColliderTest, WithoutARestorationTheTriggerDoesNothing) {
    // The dock hides its exit outside a restoration; standing alone it must stay as quiet.
    Roll(false, tag::kPlayerDockingBox);
    EXPECT_TRUE(board->allbuttondisabled);
    EXPECT_TRUE(log->said.empty());
}

}  // namespace
}  // namespace oy
