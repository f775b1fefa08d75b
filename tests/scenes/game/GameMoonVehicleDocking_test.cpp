// The moon vehicle's docking in the "Game" scene as the program builds it, with everything
// built: the drone docking with the live vehicle makes the vehicle the flown craft (tagged
// "Player", the drone shown mounted, the crane's arm sliding out) without a scratch; a lander
// made from its template docks back onto the vehicle the same way.

#include <gtest/gtest.h>

#include "moon/StandardMoonVehicleCollision.hpp"
#include "moon/StandardMoonVehicleDockLaunch.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "scenes/game/GameDrone.hpp"
#include "scenes/game/GameLander.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/MoonGameTest.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class GameMoonVehicleDockingTest : public test::MoonGameTest {
  protected:
    void SetUp() override {
        MoonGameTest::SetUp();
        dockbox = Active().FindByPath(name::kMoonVehicleDockingBox);
        ASSERT_NE(dockbox, nullptr);
        crane = vehicle->Get<StandardMoonVehicleDockLaunch>();
        ASSERT_NE(crane, nullptr);
    }
    S& Board() { return *S::Instance(); }
    // Runs until docked, for at most `seconds`.
    bool Docks(double seconds) {
        return RunUntil([this] { return Board().landerdocked; }, seconds);
    }

    SceneObject* dockbox = nullptr;
    StandardMoonVehicleDockLaunch* crane = nullptr;
};

TEST_F(GameMoonVehicleDockingTest, TheUndockedVehicleIsSceneryWithItsCraneIn) {
    EXPECT_TRUE(vehicle->CompareTag(tag::kTrack));
    EXPECT_FALSE(crane->commandmod->IsActiveSelf());
    EXPECT_FALSE(crane->audiosource->IsActiveSelf());
    EXPECT_NE(vehicle->Get<StandardMoonVehicleCollision>(), nullptr);
    for (const ObjectHandle& mark : vehicle->Get<StandardMoonVehicleCollision>()->damage) {
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->IsActiveSelf());
    }
}

TEST_F(GameMoonVehicleDockingTest, TheDroneDockingMakesTheVehicleTheFlownCraft) {
    // The drone nose down just above the docking box, sinking slowly onto it.
    const Vec3 box = dockbox->transform.Position();
    SceneObject& drone = Active().Create(DroneTemplate(), {box.x, box.y + 1.2f, 0}, 180);
    drone.Get<PhysicsBody>()->SetVelocity({0, -0.5f});
    const float armIn = crane->cranearm->transform.LocalPosition().x;
    ASSERT_TRUE(Docks(3));
    Seconds(1);
    EXPECT_EQ(Active().FindByName(name::kDrone), nullptr);
    EXPECT_EQ(Active().FindByName(name::kCommandMod), nullptr);
    EXPECT_EQ(Board().camerafocus, focus::kLander);
    EXPECT_TRUE(vehicle->CompareTag(tag::kPlayer));
    EXPECT_TRUE(crane->commandmod->IsActiveSelf());
    EXPECT_LT(crane->cranearm->transform.LocalPosition().x, armIn - 1);
    EXPECT_EQ(S::damageindicator, 10);
}

TEST_F(GameMoonVehicleDockingTest, ALanderDocksBackOntoTheVehicle) {
    const Vec3 box = dockbox->transform.Position();
    SceneObject& lander = Active().Create(LanderTemplate(), {box.x, box.y + 2.5f, 0}, 180);
    EXPECT_EQ(lander.Name(), name::kLander);
    ASSERT_EQ(Active().FindByName(name::kLander), &lander);
    lander.Get<PhysicsBody>()->SetVelocity({0, -1});
    ASSERT_TRUE(Docks(3));
    Frames(2);
    EXPECT_EQ(Active().FindByName(name::kLander), nullptr);
    EXPECT_TRUE(vehicle->CompareTag(tag::kPlayer));
    EXPECT_TRUE(crane->commandmod->IsActiveSelf());
}

}  // namespace
}  // namespace oy
