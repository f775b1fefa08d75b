/*
 * Steps the fuel supply frame by frame in a small scene and checks refuelling from the pod, the
 * low-fuel warning and the cases that keep it silent. Tests set the static tank levels and the
 * blackboard's flags and height, then read the result from the tanks, the recording log and the
 * banner. They start high up with full tanks, so a warning comes only from what a test changes.
 */
#include <gtest/gtest.h>

#include "drone/StandardFuelSupply.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "state/CameraFocus.hpp"
#include "state/SceneNames.hpp"
#include "state/StateFixture.hpp"
#include "state/StaticsnVariables.hpp"
#include "support/RecordingLog.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;

class FuelSupplyTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [this](Scene& scene) {
            scene.CreateObject("StaticsnVariables").Add<S>();
            log = &scene.CreateObject("Log").Add<test::RecordingLog>();
            banner = &scene.CreateObject("Banner").Add<test::RecordingBanner>();
            SceneObject& object = scene.CreateObject("FuelSupply");
            supply = &object.Add<StandardFuelSupply>();
            supply->fuelup = scene.CreateObject("FuelUp", &object).Handle();
        });
        ASSERT_TRUE(director.LoadNow("Game"));
        board = S::Instance();
        board->cameramain1ypos = 5000;
        S::multilandermainenginefuel = 10000;
        S::navigationalThrustersfuel = 15000;
    }
    void Frames(int n) {
        // Ticks the scene directly, so the expected fuel can be worked out as steps per frame.
        for (int i = 0; i < n; ++i) director.Active()->FrameTick();
    }

    SceneDirector director;
    GameLoop loop{director};
    S* board = nullptr;
    StandardFuelSupply* supply = nullptr;
    test::RecordingLog* log = nullptr;
    test::RecordingBanner* banner = nullptr;
};

TEST_F(FuelSupplyTest, RefuellingFromEmptyTakesTheDocumentedFramesAndPodFuel) {
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    S::fuelpodfuel = 50000;
    board->stationfuelup = true;
    Frames(1);
    EXPECT_EQ(S::multilandermainenginefuel, 30);
    EXPECT_EQ(S::navigationalThrustersfuel, 40);
    EXPECT_EQ(S::fuelpodfuel, 50000 - 55);
    EXPECT_TRUE(supply->fuelup->IsActiveSelf());
    // The main tank takes 334 steps of 30, as 333 give only 9990, and ends at 10020; the other
    // reaches 15000 after 375 steps of 40. A frame costs the pod 55 while both fill and 50 in the
    // 41 frames when only the second does: 18370 + 2050 = 20420 in all.
    Frames(374);
    EXPECT_EQ(S::multilandermainenginefuel, 334 * 30);
    EXPECT_EQ(S::navigationalThrustersfuel, 375 * 40);
    EXPECT_EQ(S::fuelpodfuel, 50000 - 334 * 55 - 41 * 50);
    EXPECT_TRUE(board->stationfuelup);
    // The flag falls one frame after the tanks are full, and the FuelUp object is hidden by the
    // frame after that.
    Frames(1);
    EXPECT_FALSE(board->stationfuelup);
    Frames(1);
    EXPECT_FALSE(supply->fuelup->IsActiveSelf());
}

TEST_F(FuelSupplyTest, APodOf30DeliversOneStepThenStops) {
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    S::fuelpodfuel = 30;
    board->stationfuelup = true;
    // The pod is checked before a step, not during it: 30 is enough to start, the whole 55 is
    // taken, and the -25 left stops the second frame.
    Frames(2);
    EXPECT_EQ(S::fuelpodfuel, -25);
    EXPECT_EQ(S::multilandermainenginefuel, 30);
    EXPECT_FALSE(board->stationfuelup);
}

TEST_F(FuelSupplyTest, LowFuelWarnsOncePerPeriodAndReturnsToNominal) {
    // 2999 is just under the limit; 3000 already counts as enough.
    S::navigationalThrustersfuel = 2999;
    Frames(5);
    EXPECT_EQ(log->said, test::Said{"CommandMod# Fuel low warning"});
    EXPECT_EQ(banner->shown, test::Said{"Refuel"});
    S::navigationalThrustersfuel = 3000;
    Frames(2);
    EXPECT_EQ(banner->shown, (test::Said{"Refuel", "Nominal"}));
    S::multilandermainenginefuel = 1999;
    Frames(3);
    EXPECT_EQ(log->said.size(), 2u) << "a new period writes its line again";
}

TEST_F(FuelSupplyTest, NoWarningOnThePadOrAfterFuelUp) {
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    board->cameramain1ypos = 20;
    Frames(3);
    EXPECT_TRUE(log->said.empty());
    board->cameramain1ypos = 500;
    supply->FuelUp();
    Frames(3);
    EXPECT_TRUE(log->said.empty());
    EXPECT_TRUE(banner->shown.empty());
}

// At a start at the station no drone flies until the player picks one: the empty tanks then
// belong to no vehicle and raise nothing; the drone launched on them is warned about as ever.
TEST_F(FuelSupplyTest, TanksOfNoFlyingDroneRaiseNoWarning) {
    S::multilandermainenginefuel = 0;
    S::navigationalThrustersfuel = 0;
    board->camerafocus = focus::kDrone;
    Frames(3);
    EXPECT_TRUE(log->said.empty());
    EXPECT_TRUE(banner->shown.empty());
    // The player tag makes this object count as a flying drone, so the next frame warns about the
    // same empty tanks.
    director.Active()->CreateObject("Drone").SetTag(tag::kPlayer);
    Frames(1);
    EXPECT_EQ(log->said, test::Said{"CommandMod# Fuel low warning"});
    EXPECT_EQ(banner->shown, test::Said{"Refuel"});
}

}  // namespace
}  // namespace oy
