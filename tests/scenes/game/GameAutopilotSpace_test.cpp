// The space autopilot flying the game scene's drone in the scene's own physics: from a drone
// carrying its payload in space it delivers the payload at the build location, where the builder
// takes it, then returns to Earth, hovers over the landing mark, descends with the gear down and
// lands softly on recovery zone 1, the recovery team taking the drone with no loss of signal and
// no parachute.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "autopilot/AutopilotSpace.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class GameAutopilotSpaceTest : public test::GameSceneTest {
  protected:
    void SetUp() override {
        test::GameSceneTest::SetUp();
        board = Active().FindScript<S>();
        ASSERT_NE(board, nullptr);
        ASSERT_NE(systemlog, nullptr);
    }
    // A drone freed in space with its payload docked, full tanks and a full hull, as after the
    // docking of a launch.
    SceneObject& DockedDroneAt(Vec2 at, float angle) {
        SceneObject& drone = Active().Create(DroneTemplate(), {at.x, at.y, 0}, angle);
        S::navigationalThrustersfuel = tank::kThrusters;
        S::multilandermainenginefuel = tank::kMainEngine;
        S::damageindicator = 10;
        board->camerafocus = focus::kDrone;
        board->payloadbool = true;
        board->rendezvous = false;
        Frames(1);
        return drone;
    }
    S* board = nullptr;
};

// Freed nose down after the docking, the drone turns, flies to the build location and the builder
// takes the payload; it then comes home and lands on zone 1 softly (at or under 1 unit/s: the
// zone's soft cost of 1 point), gear down, no parachute, no loss of signal.
TEST_F(GameAutopilotSpaceTest, DeliversThePayloadThenLandsSoftlyOnZoneOne) {
    SceneObject& drone = DockedDroneAt({200, 1600}, 180);
    board->autopilononoff = true;
    board->inspace = true;
    const PhysicsBody* body = drone.Get<PhysicsBody>();
    ASSERT_NE(body, nullptr);

    ASSERT_TRUE(RunUntil([&] { return Logged("Payload received"); }, 400));
    EXPECT_TRUE(Logged("Construction pod1 placed in orbit"));
    EXPECT_EQ(S::buildstation, 1);
    EXPECT_FALSE(board->payloadbool);
    const Vec2 handedOver = body->Position();
    EXPECT_NEAR(handedOver.x, world::game::flight::kBuildLocation.x, 6);
    EXPECT_NEAR(handedOver.y, world::game::flight::kBuildLocation.y, 1);

    float touchdown = 0;
    bool hovered = false;
    const Vec2 mark = world::game::flight::kEarthTarget;
    ASSERT_TRUE(RunUntil(
        [&] {
            const Vec2 at = body->Position();
            if (std::fabs(at.x - mark.x) <= 1 && std::fabs(at.y - (mark.y + 1200)) <= 2) {
                hovered = true;
            }
            touchdown = S::cmdmodyvelocity;
            return board->recovery;
        },
        600));
    EXPECT_TRUE(hovered);
    EXPECT_GE(touchdown, -1.0f);
    EXPECT_TRUE(board->reentry);
    EXPECT_EQ(S::damageindicator, 9);  // zone 1's soft landing costs a point
    EXPECT_FALSE(board->parachuteenable);
    EXPECT_NEAR(body->Position().x, mark.x, 1);
    RunUntil([] { return false; }, 1);
    EXPECT_TRUE(board->landingcompleted);
    EXPECT_TRUE(Logged("Landing complete, engines to zero"));
    EXPECT_FALSE(Logged("Loss of Signal"));
}

// Switched off mid-flight, the autopilot lets go of every thruster at once and leaves the drone
// to the player; switched on again it acquires anew from where the drone is and flies on.
TEST_F(GameAutopilotSpaceTest, SwitchedOffItLetsGoAndSwitchedOnItFliesOnFromThere) {
    SceneObject& drone = DockedDroneAt({2000, 3000}, 270);
    board->autopilononoff = true;
    board->inspace = true;
    const PhysicsBody* body = drone.Get<PhysicsBody>();
    Seconds(5);
    ASSERT_GT(body->Velocity().x, 5);  // on its way to the build location

    board->autopilononoff = false;
    Frames(1);
    EXPECT_FALSE(board->navthrustup || board->navthrustdown || board->navthrustleft ||
                 board->navthrustright || board->navthrusttopleft);
    // The player's own command stays as the player set it.
    board->navthrustleft = true;
    const Vec2 before = body->Velocity();
    Seconds(1);
    EXPECT_TRUE(board->navthrustleft);
    EXPECT_LT(body->Velocity().y, before.y - 5);  // at 270 the left thruster pushes down
    board->navthrustleft = false;

    board->autopilononoff = true;
    ASSERT_TRUE(RunUntil([&] { return Logged("Payload received"); }, 400));
    EXPECT_EQ(S::buildstation, 1);
}

}  // namespace
}  // namespace oy
