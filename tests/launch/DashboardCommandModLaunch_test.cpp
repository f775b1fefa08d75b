/*
 * Checks the panel that sends drones out of the station, from one of six bays, the store pod or
 * the construction pod. The six characters of S::dronestate tie it together: PanelStateStatic
 * turns them into usable buttons and visible dummies, and a bay launch writes the emptied bay
 * back. Tests that change the string therefore call PanelStateStatic before they launch. A launch
 * also switches station colliders off and back on after a delay, so later checks count frames of
 * 1/30 s.
 */
#include "launch/DashboardCommandModLaunch.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/DebugLog.hpp"
#include "state/AnimationController.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "station/StationBaysFixture.hpp"

namespace oy {
namespace {

using S = StaticsnVariables;
using Panel = test::StationBaysTest;

// Which bay buttons are usable, as a string of 0 and 1.
std::string Selectable(const DashboardCommandModLaunch& launch) {
    std::string out;
    for (const Ref<Button>& button : launch.moduleselectors) {
        out += button->IsInteractable() ? '1' : '0';
    }
    return out;
}

TEST_F(Panel, BaysAreSelectableOnlyForAOneAndANewDroneOnlyWhileMoreAreLeftThanParked) {
    // The rows fit 3 - lives drones left, compared with the number of 1s. Lives -3 leaves 6
    // against one parked, so a new drone is offered; lives 1 leaves 2 against two parked, so it is
    // not. Any character other than 1, such as 2 or x, makes the bay unusable.
    const struct {
        const char* state;
        int lives;
        const char* selectable;
        bool newDrone;
    } cases[] = {{"111200", 0, "111000", false},
                 {"100000", -3, "100000", true},
                 {"110000", 1, "110000", false},
                 {"1x0010", 1, "100010", false},
                 {"000000", 2, "000000", true}};
    for (const auto& c : cases) {
        S::dronestate = c.state;
        S::lives = c.lives;
        launch->PanelStateStatic();
        EXPECT_EQ(Selectable(*launch), c.selectable) << c.state;
        EXPECT_EQ(Interactable(launch->conpodlaunch), c.newDrone) << c.state;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(launch->dummy[static_cast<std::size_t>(i)]->IsActiveSelf(),
                      c.selectable[i] == '1')
                << c.state << " bay " << i + 1;
        }
    }
    // The last row ended in 0, so the 2 checked next must come from the new string.
    EXPECT_EQ(S::stated4, 0);
    S::dronestate = "111200";
    launch->PanelStateStatic();
    EXPECT_EQ(S::stated4, 2) << "a 2 reads as 2";
}

TEST_F(Panel, AStateStringOfAnotherLengthIsReportedAndChangesNothing) {
    S::dronestate = "1100";
    launch->PanelStateStatic();
    // The buttons still show the state the fixture began with.
    EXPECT_EQ(Selectable(*launch), "111000");
    EXPECT_TRUE(DebugLog::Contains("issue here 4"));
}

TEST_F(Panel, LaunchingBayTwoEmptiesItFillsTheTanksAndPushesTheDroneClear) {
    // Damage and both fuels start away from their full values, so the launch has to restore them.
    S::damageindicator = 3;
    S::navigationalThrustersfuel = 0;
    S::multilandermainenginefuel = 0;
    launch->ActivateLaunchPanel();
    EXPECT_FALSE(CollidersOn());
    EXPECT_FALSE(Interactable(launch->launcbutton));
    launch->Two();
    EXPECT_FLOAT_EQ(S::cmdmodx, 2991) << "the camera looks at bay 2";
    EXPECT_TRUE(Interactable(launch->launcbutton));
    launch->DroneLaunch();
    EXPECT_EQ(S::dronestate, "101000");
    EXPECT_EQ(store.GetString("Master_SRONESTATE_Int"), "101000");
    EXPECT_EQ(S::stated2, 0);
    EXPECT_EQ(S::damageindicator, 10);
    EXPECT_EQ(S::navigationalThrustersfuel, 15000);
    EXPECT_EQ(S::multilandermainenginefuel, 10000);
    EXPECT_FALSE(launch->dummy[1]->IsActiveSelf());
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_FALSE(Interactable(launch->launcbutton));
    ASSERT_NE(Drone(), nullptr);
    EXPECT_FLOAT_EQ(Drone()->transform.Position().x, 2991);
    EXPECT_TRUE(board->navthrustdown);
    // 16 frames are 0.53 s, just past the end of the push.
    Frames(16);
    EXPECT_FALSE(board->navthrustdown) << "the push lasts 0.5 s";
    EXPECT_FALSE(CollidersOn());
    // Together with the 16 frames before, this makes 91 frames, or 3.03 s since the launch.
    Frames(75);
    EXPECT_TRUE(CollidersOn()) << "the triggers come back 3 s after the launch";
}

TEST_F(Panel, LaunchWithNoBaySelectedCreatesNoDrone) {
    launch->DroneLaunch();
    EXPECT_EQ(Drone(), nullptr);
    EXPECT_EQ(S::dronestate, "111000");
}

TEST_F(Panel, TheAutopilotLaunchesTheLowestParkedDroneOrOneFromTheConstructionPod) {
    AnimationController::spacestationanime = 999;
    launch->AutopilotLaunch();
    EXPECT_EQ(Drone(), nullptr) << "only with the station complete";

    AnimationController::spacestationanime = 1000;
    S::dronestate = "000200";
    launch->PanelStateStatic();
    launch->AutopilotLaunch();
    EXPECT_EQ(Drone(), nullptr) << "a 2 is no parked drone";

    // Bay 1 is empty here, so the lowest parked drone is in bay 2, at x 2991.
    S::dronestate = "011000";
    launch->PanelStateStatic();
    launch->AutopilotLaunch();
    EXPECT_EQ(S::dronestate, "001000");
    ASSERT_NE(Drone(), nullptr);
    EXPECT_FLOAT_EQ(Drone()->transform.Position().x, 2991);
    // The autopilot launches nothing while a drone is out, so this one is destroyed and a frame
    // run before the next case.
    Active().Destroy(*Drone());
    loop.RunFrame();

    S::dronestate = "000000";
    launch->PanelStateStatic();
    // Opening the panel first lets the checks below see the launch close it and turn the colliders
    // back on.
    launch->ActivateLaunchPanel();
    launch->AutopilotLaunch();
    EXPECT_TRUE(DebugLog::Contains("No docked mods left, launch from pod"));
    ASSERT_NE(Drone(), nullptr);
    EXPECT_NEAR(Drone()->transform.Position().x, 3004.05f, 0.01f) << "at the construction pod";
    EXPECT_FALSE(panel->IsActiveSelf());
    EXPECT_TRUE(CollidersOn());
}

// The drone a pad launch brought up is already out when the autopilot takes it over: no second
// one leaves a bay or the construction pod beside it.
TEST_F(Panel, TheAutopilotLaunchesNothingWhileADroneIsOut) {
    AnimationController::spacestationanime = 1000;
    // The drone is placed far from the bays, so its unchanged x shows that it is still the same
    // one.
    Active().Create(DroneTemplate(), {1500, 4000, 0});
    for (const char* state : {"011000", "000000"}) {
        S::dronestate = state;
        launch->PanelStateStatic();
        launch->AutopilotLaunch();
        loop.RunFrame();
        int drones = 0;
        for (const auto& object : Active().Objects()) drones += object->Name() == name::kDrone;
        EXPECT_EQ(drones, 1) << state;
        EXPECT_EQ(S::dronestate, state);
        EXPECT_FLOAT_EQ(Drone()->transform.Position().x, 1500) << state;
    }
    EXPECT_FALSE(DebugLog::Contains("No docked mods left"));
}

TEST_F(Panel, AStorePodLaunchLoadsAHundredStoresWhileTheStationKeepsAHundred) {
    // A store is loaded while the station holds at least 100, up to 100 in all. From 150, 51 are
    // taken and 99 stay; from 100, one is taken. The station's count is saved only when the full
    // hundred has been loaded.
    const struct {
        int stationStores;
        int loaded;
        int left;
        int saved;  // -1: nothing saved
    } cases[] = {{250, 100, 150, 150}, {150, 51, 99, -1}, {99, 0, 99, -1}, {100, 1, 99, -1}};
    for (const auto& c : cases) {
        S::stores = c.stationStores;
        // -1 marks the saved value, so a row that saves nothing can be told apart.
        store.SetInt(PlayerPrefsManager::kStationStores, -1);
        launch->stores->SetValue(0);
        launch->LaunchFromStorePod();
        EXPECT_EQ(Selectable(*launch), "000000");
        // 130 frames leave time for the longest row, a full hundred stores.
        Frames(130);
        EXPECT_EQ(static_cast<int>(launch->stores->Value()), c.loaded) << c.stationStores;
        EXPECT_EQ(S::stores, c.left) << c.stationStores;
        EXPECT_EQ(store.GetInt(PlayerPrefsManager::kStationStores), c.saved) << c.stationStores;
    }
}

TEST_F(Panel, TheStorePodDroneLeavesOnceRefuelledWithItsStores) {
    S::stores = 250;
    S::fuelpodfuel = 50000;
    // The navigation tank starts 1000 short of its full 15000, so refuelling has work to do as
    // well as the loading of stores.
    S::navigationalThrustersfuel = 14000;
    S::multilandermainenginefuel = 10000;
    launch->storepoddummy->SetActive(true);
    launch->LaunchFromStorePod();
    Frames(10);
    EXPECT_FALSE(Interactable(launch->launcbutton)) << "stores still loading";
    Frames(95);
    EXPECT_FALSE(board->stationfuelup);
    EXPECT_TRUE(Interactable(launch->launcbutton));
    launch->DroneLaunch();
    ASSERT_NE(Drone(), nullptr);
    EXPECT_FLOAT_EQ(Drone()->transform.Position().x, 2970);
    EXPECT_NEAR(Drone()->transform.Angle(), 270, 0.01f);
    EXPECT_FLOAT_EQ(launch->stores->Value(), 0);
    EXPECT_EQ(launch->storepodlaunch, 0);
    EXPECT_FALSE(launch->storepoddummy->IsActiveSelf());
    // No bay was used, so the state string is unchanged.
    EXPECT_EQ(S::dronestate, "111000");
    EXPECT_EQ(Selectable(*launch), "111111");
    // The drone starts at the store pod's trigger: the triggers are off while it gets clear.
    EXPECT_FALSE(CollidersOn());
    // 85 frames are 2.83 s and the ten after them make 3.17 s, which brackets the 3 s delay.
    Frames(85);
    EXPECT_FALSE(CollidersOn());
    Frames(10);
    EXPECT_TRUE(CollidersOn());
}

}  // namespace
}  // namespace oy
