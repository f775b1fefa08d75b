// The flight world of the "Game" scene as the program builds it: what a drone dropped onto it
// touches, across the whole width of the play area.

#include <gtest/gtest.h>

#include <string>

#include "platform/GameLoop.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/SceneDirector.hpp"
#include "scenes/SceneCatalog.hpp"
#include "scenes/WorldLayout.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class GameFlightWorldTest : public test::StateTest {
  protected:
    // The drone's condition after it was dropped at `x` from height 3 at 5 units a second, with
    // no fuel (so the automatic throttle cannot hold it up), and two seconds went by.
    int ConditionAfterDropAt(float x) {
        RegisterScenes(director);
        EXPECT_TRUE(director.LoadNow("Game"));
        for (int i = 0; i < 5; ++i) loop.RunFrame();
        S::multilandermainenginefuel = 0;
        S::navigationalThrustersfuel = 0;
        S::damageindicator = 10;
        SceneObject& drone = director.Active()->Create(DroneTemplate(), {x, 3, 0});
        for (int i = 0; i < 2; ++i) loop.RunFrame();
        drone.Get<PhysicsBody>()->SetVelocity({0, -5});
        for (int i = 0; i < 60; ++i) loop.RunFrame();
        return S::damageindicator;
    }

    SceneDirector director;
    GameLoop loop{director};
};

TEST_F(GameFlightWorldTest, TheSeaCostsThreePointsEastOfTheCoast) {
    EXPECT_EQ(ConditionAfterDropAt(1500), 7);
}

TEST_F(GameFlightWorldTest, TheSeaCostsThreePointsFarOutAtTheEdgeOfThePlayArea) {
    EXPECT_EQ(ConditionAfterDropAt(3400), 7);
}

TEST_F(GameFlightWorldTest, TheSeaCostsThreePointsWestOfTheCoast) {
    EXPECT_EQ(ConditionAfterDropAt(-100), 7);
}

// Left of recovery zone 1's pad (x -15 to -9), on the open apron.
TEST_F(GameFlightWorldTest, TheApronIsSolidGroundThatCostsNothing) {
    EXPECT_EQ(ConditionAfterDropAt(-22), 10);
}

// The pad under "EarthTarget" is recovery zone 1: touching it with the gear up is a crash.
TEST_F(GameFlightWorldTest, RecoveryZone1CostsTenToADroneWithItsGearUp) {
    EXPECT_EQ(ConditionAfterDropAt(world::game::flight::kEarthTarget.x), 0);
    EXPECT_FALSE(S::Instance()->recovery);
}

// The gap in the sea over the recovery dock's well costs nothing.
TEST_F(GameFlightWorldTest, TheRecoveryDocksWellIsDry) {
    EXPECT_EQ(ConditionAfterDropAt(world::game::recovery::kDockWellX), 10);
}

}  // namespace
}  // namespace oy
