// The steering space autopilot's chase and refuel in the "Game" scene as the program builds it,
// flying alone (the placement autopilot's object taken out of the scene) from build stage 4 in
// the scene's own physics: the chase flies the drone to the drifting "satellite1" of the real
// junk field and captures it, and a drone low on fuel is flown to the station's fuel port and
// refuelled there until both tanks are full.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "autopilot/AutopilotSpace.hpp"
#include "junk/StandardSatelliteControl.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/Scene.hpp"
#include "scenes/game/GameDrone.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StaticsnVariables.hpp"
#include "state/TankSizes.hpp"
#include "support/GameSceneTest.hpp"

namespace oy {
namespace {

using J = StandardSatelliteControl;
using S = StaticsnVariables;

class GameAutopilotChaseTest : public test::GameSceneTest {
  protected:
    void SetUp() override {
        test::GameSceneTest::SetUp();
        // The junk field is out; nothing but the autopilot moves the drone.
        StoreJunkMission();
        LoadGame();
        board = Active().FindScript<S>();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(RunUntil([] { return J::counter == 11; }, 10));
        // The steering autopilot flies alone: without the placement autopilot it keeps every
        // stage for itself.
        SceneObject* placement = Active().FindByName("AUtoPilotSpaceBrief");
        ASSERT_NE(placement, nullptr);
        Active().Destroy(*placement);
        Frames(2);
        pilot = Active().FindScript<AutopilotSpace>();
        ASSERT_NE(pilot, nullptr);
    }

    // A drone freed in space at `at`, nose up, nothing docked, a full hull, `thrusters` of
    // thruster fuel; the autopilot on and the drone in space.
    SceneObject& FreeDrone(Vec2 at, int thrusters, int main) {
        SceneObject& drone = Active().Create(DroneTemplate(), {at.x, at.y, 0}, 0);
        S::navigationalThrustersfuel = thrusters;
        S::multilandermainenginefuel = main;
        S::damageindicator = 10;
        board->camerafocus = focus::kDrone;
        board->payloadbool = board->satellitepayload = false;
        board->autopilononoff = true;
        board->inspace = true;
        Frames(1);
        return drone;
    }

    S* board = nullptr;
    AutopilotSpace* pilot = nullptr;
};

// With full tanks and nothing docked the autopilot chases satellite 1 across the field, matches
// its drift above it, sinks onto it and captures it slowly enough to do no harm; the carried
// model shows on the drone and the delivery takes over.
TEST_F(GameAutopilotChaseTest, TheChaseCapturesTheDriftingSatelliteOne) {
    SceneObject& drone = FreeDrone({1500, 4000}, tank::kThrusters, tank::kMainEngine);
    ASSERT_TRUE(RunUntil([&] { return pilot->chasesat; }, 2)) << lines;
    const SceneObject* satellite = Active().FindByName(name::kSatellite1);
    ASSERT_NE(satellite, nullptr);
    const PhysicsBody* drift = satellite->Get<PhysicsBody>();
    ASSERT_NE(drift, nullptr);
    EXPECT_NE(drift->Velocity().x, 0) << "a satellite at rest is never matched";
    ASSERT_TRUE(RunUntil([&] { return Logged("Satellite 1 captured"); }, 400)) << lines;
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(S::damageindicator, 10) << "the autopilot's capture does no harm";
    EXPECT_TRUE(board->satellitepayload);
    EXPECT_TRUE(pilot->dockpayload) << "the delivery follows the capture";
    // The carried model of the captured satellite's look is shown, and only that one.
    Frames(1);
    struct Look {
        const char* picture;
        bool S::*carried;
    };
    const Look looks[] = {{"DronePicture/SatellitePayload", &S::satpayload},
                          {"DronePicture/SatellitePayload2", &S::satpayload2},
                          {"DronePicture/SatellitePayload3", &S::satpayload3}};
    int shown = 0;
    for (const Look& look : looks) {
        const SceneObject* picture = drone.transform.Find(look.picture);
        ASSERT_NE(picture, nullptr) << look.picture;
        EXPECT_EQ(picture->IsActiveSelf(), board->*look.carried) << look.picture;
        shown += picture->IsActiveSelf();
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Logged("Loss of Signal"));
}

// Low on thruster fuel, the autopilot flies to the station's fuel port nose first and creeps in;
// the port refuels the drone until both tanks are full, and the autopilot then chooses anew
// (the chase, with full tanks).
TEST_F(GameAutopilotChaseTest, ADroneLowOnFuelIsRefuelledAtTheStationsFuelPort) {
    S::fuelpodfuel = tank::kFuelPod;
    FreeDrone({1500, 4000}, AutopilotSpace::kRefuelBelow - 1, tank::kMainEngine / 2);
    ASSERT_TRUE(RunUntil([&] { return pilot->fuelup; }, 2)) << lines;
    ASSERT_TRUE(RunUntil([&] { return Logged("CommandMod refueling"); }, 400)) << lines;
    EXPECT_EQ(S::damageindicator, 10) << "plugged in slowly enough";
    ASSERT_TRUE(RunUntil(
        [&] {
            return S::navigationalThrustersfuel >= tank::kThrusters &&
                   S::multilandermainenginefuel >= tank::kMainEngine;
        },
        60))
        << lines;
    ASSERT_TRUE(RunUntil([&] { return pilot->chasesat; }, 10)) << lines;
    EXPECT_EQ(reloads, 0);
    EXPECT_FALSE(Logged("Loss of Signal"));
}

}  // namespace
}  // namespace oy
