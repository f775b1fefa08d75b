/*
 * Checks what a touch on a docking trigger does: a fast one costs damage points, while a slow one
 * parks the drone and starts repair and refuelling. The timed tests count frames from Dock, which
 * already runs one, and look just before and just after an expected change. Damage and fuel are
 * static values, so a test sets those its timing depends on before docking. The damage value
 * counts what is left: 10 is whole, and lower is worse.
 */
#include "station/StationDockingColliders.hpp"

#include <gtest/gtest.h>

#include "station/StationBaysFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Bays = test::StationBaysTest;

// Frames for the cover to travel between -0.5 and 1.17 at 0.05 a frame.
constexpr int kCoverFrames = 34;
// Frames for one damage point at 0.017 a frame.
constexpr int kPointFrames = 59;

// With the tanks at these amounts refuelling does not hold up the docking, so the repair alone
// decides how long it lasts.
void FullTanks() {
    S::navigationalThrustersfuel = 15000;
    S::multilandermainenginefuel = 10000;
    S::fuelpodfuel = 50000;
}

TEST_F(Bays, ATouchAtOneOrFasterInEitherDirectionCostsEightAndTheDroneFliesOn) {
    struct Case {
        Vec2 velocity;
        bool takenIn;
    };
    // The limit applies to each axis by size, not to the overall speed: 0.99 and -0.99 together
    // are about 1.4 but still dock, while a plain -1 on y does not.
    const Case cases[] = {{{0.99f, -0.99f}, true}, {{1, 0}, false},    {{0, -1}, false},
                          {{-1, 0.5f}, false},     {{0.5f, 3}, false}, {{0, 0}, true}};
    for (const Case& c : cases) {
        // The damage, the state string and the docking flag outlast a docking, so they are put
        // back for each case.
        S::damageindicator = 10;
        S::dronestate = "111000";
        dock->dockingevent = false;
        // A refused drone is still in the scene, and Dock would find it and report the next one as
        // refused too.
        if (SceneObject* left = Drone()) Active().Destroy(*left);
        loop.RunFrame();
        EXPECT_EQ(Dock(*dock, c.velocity), c.takenIn) << c.velocity.x << "," << c.velocity.y;
        EXPECT_EQ(S::damageindicator, c.takenIn ? 10 : 2) << c.velocity.x << "," << c.velocity.y;
        EXPECT_EQ(S::dronestate, c.takenIn ? "111100" : "111000");
    }
}

TEST_F(Bays, ADroneTakenInAtBayFourIsRecordedParkedAndRefuelled) {
    FullTanks();
    // Three points are missing from ten, hence the three markers expected below.
    S::damageindicator = 7;
    ASSERT_TRUE(Dock(*dock));
    EXPECT_EQ(S::dronestate, "111100");
    EXPECT_EQ(store.GetString("Master_SRONESTATE_Int"), "111100");
    EXPECT_EQ(S::stated4, 1);
    EXPECT_TRUE(launch->dummy[3]->IsActiveSelf());
    EXPECT_FALSE(Interactable(launch->moduleselectors[3]));
    EXPECT_TRUE(dock->dockingevent);
    EXPECT_EQ(Marks(), "111000000");
}

TEST_F(Bays, AnotherTriggerNameParksTheDroneButLeavesTheStateString) {
    // Only the object's name changes; the component, dummy and button remain those of bay 4. The
    // state string therefore depends on the name, and the parking does not.
    Active().FindByName(name::DockingCollider(4))->SetName("DockingCollider7");
    FullTanks();
    ASSERT_TRUE(Dock(*dock));
    EXPECT_EQ(S::dronestate, "111000");
    EXPECT_EQ(S::stated4, 0);
    EXPECT_TRUE(panel->IsActiveSelf()) << "repaired and full: the panel opens at once";
}

TEST_F(Bays, FromFourPointsTheRepairTakesSixPointsUnderTheCoverThenTheCoverRetracts) {
    FullTanks();
    S::damageindicator = 4;
    ASSERT_TRUE(Dock(*dock));
    Frames(kCoverFrames - 1);  // the docking frame moved it once
    EXPECT_NEAR(cover->transform.LocalPosition().y, dock->fixextended, 0.05f);
    EXPECT_FLOAT_EQ(cover->transform.LocalPosition().x, 0.25f);
    // Six points take 6 * 59 = 354 frames. At 351 the sixth is unfinished and the value still
    // reads 9, since it moves by whole points; six more frames carry it past.
    Frames(6 * kPointFrames - 3);
    EXPECT_EQ(S::damageindicator, 9);
    EXPECT_EQ(Marks(), "111111000") << "markers stay until the cover retracts";
    Frames(6);
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_EQ(Marks(), "000000000");
    // The markers go when the cover starts back, but the panel waits until it has arrived.
    EXPECT_FALSE(panel->IsActiveSelf());
    Frames(kCoverFrames + 2);
    EXPECT_FALSE(dock->dockingevent);
    EXPECT_NEAR(cover->transform.LocalPosition().y, dock->fixrestracted, 0.05f);
    EXPECT_TRUE(panel->IsActiveSelf()) << "the launch panel opens";
    EXPECT_TRUE(Interactable(launch->moduleselectors[3]));
}

TEST_F(Bays, FromNoPointsTheDamageStaysNothingForAPointsRepair) {
    FullTanks();
    S::damageindicator = 0;
    ASSERT_TRUE(Dock(*dock));
    // With the docking frame this makes 91 frames, two short of the 34 + 59 = 93 that the cover
    // and the first point need. The next four go past it.
    Frames(kCoverFrames + kPointFrames - 3);
    EXPECT_EQ(S::damageindicator, 0);
    Frames(4);
    EXPECT_EQ(S::damageindicator, 1);
}

TEST_F(Bays, TheCoverStaysOutUntilRepairAndRefuellingHaveBothEnded) {
    S::navigationalThrustersfuel = 0;
    S::multilandermainenginefuel = 10000;
    S::fuelpodfuel = 50000;
    S::damageindicator = 9;
    ASSERT_TRUE(Dock(*dock));
    // The thrusters need 375 frames, the repair 34 + 59: the fuel decides.
    Frames(300);
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_TRUE(board->stationfuelup);
    EXPECT_NEAR(cover->transform.LocalPosition().y, dock->fixextended, 0.05f);
    Frames(80);
    EXPECT_FALSE(board->stationfuelup);
    // About six frames after the fuel is full at 375, the cover has moved back by more than two
    // steps of 0.05.
    EXPECT_LT(cover->transform.LocalPosition().y, dock->fixextended - 0.1f);
    Frames(kCoverFrames);
    EXPECT_FALSE(dock->dockingevent);
    EXPECT_TRUE(panel->IsActiveSelf());
}

// The expected counts equal ten less the whole points, held between 0 and 9: 8.5 gives 10 - 8 = 2,
// and -3 stops at 9.
TEST_F(Bays, MarkersGrowByOneForEachPointBelowTen) {
    const struct {
        float damage;
        int markers;
    } cases[] = {{12, 0}, {10, 0}, {9.99f, 1}, {9, 1}, {8.5f, 2},
                 {4, 6},  {2, 8},  {1.99f, 9}, {-3, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(StationDockTrigger::MarkersFor(c.damage), c.markers) << c.damage;
    }
}

TEST_F(Bays, TheStorePodHandsASlowDroneToTheStorePodLaunchAndChargesAFastOneSilently) {
    S::damageindicator = 10;
    S::fuelpodfuel = 50000;
    EXPECT_FALSE(Dock(*podDock, {0, 1.5f}));
    EXPECT_EQ(S::damageindicator, 2);
    EXPECT_EQ(launch->storepodlaunch, 0);
    if (SceneObject* left = Drone()) Active().Destroy(*left);
    loop.RunFrame();
    ASSERT_TRUE(Dock(*podDock));
    EXPECT_EQ(launch->storepodlaunch, 1);
    EXPECT_TRUE(board->stationfuelup);
    // Unlike at bay 4, the panel opens in the docking frame itself, although only 2 points are
    // left and refuelling is under way.
    EXPECT_TRUE(panel->IsActiveSelf());
    EXPECT_TRUE(launch->storepoddummy->IsActiveSelf());
    EXPECT_EQ(S::dronestate, "111000");
    EXPECT_EQ(Marks(), "111111110") << "the fast touch left 2 points: eight markers";
}

}  // namespace
}  // namespace oy
