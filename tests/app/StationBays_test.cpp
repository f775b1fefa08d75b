// The station's bays and the space launch panel played by the real program, headless, from a
// store with the station complete: a start at the station that waits on the panel without losing
// a drone, a drone docked, repaired, refuelled and launched again from its bay, and a store-pod
// launch.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "scenes/WorldLayout.hpp"
#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

namespace station = world::game::station;

using test::ObjectActive;
using test::Play;
using test::ReadState;

// The station complete (build stage 5, station, dock and animator done), three drones used
// (lives -3), bays 1 to 3 parked and bay 4 marked by the station, 250 station stores and a full
// fuel pod.
void WriteStationStore(const test::TempFolder& folder) {
    std::ofstream store(folder / "settings.json");
    store << R"({"version": 1, "values": {
        "Master_Station_Build": {"int": 5}, "Master_STATIONBUILD_Int": {"int": 1000},
        "Master_PODBUILD_Int": {"int": 8}, "Master_ANIMATOR_CONTROLLER_Int": {"int": 5},
        "Master_LIVES_Int": {"int": -3}, "Master_SRONESTATE_Int": {"string": "111200"},
        "Master_STORES_Int": {"int": 250}, "Master_FuelPodfuel_Int": {"int": 50000}}})";
}

nlohmann::json StoredValues(const test::TempFolder& folder) {
    std::ifstream in(folder / "settings.json");
    return nlohmann::json::parse(in, nullptr, false)["values"];
}

TEST(StationBays, AStartAtTheFinishedStationWaitsOnThePanelForAMinuteWithoutLosingADrone) {
    test::TempFolder folder;
    WriteStationStore(folder);
    const test::ProgramRun run = Play(folder, "stationstart.txt", 64);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["sceneLoads"], 2) << "the first load and the jump to space";
    EXPECT_EQ(state["StaticsnVariables"]["lives"], -3);
    EXPECT_EQ(state["StaticsnVariables"]["scene.camerafocus"], 4);
    EXPECT_EQ(ObjectActive(state, "Canvas/Dashboard/SpaceLaunch"), true);
    EXPECT_EQ(ObjectActive(state, "SpaceStationFull/DockingCollider3/ParkedDrone"), true);
    EXPECT_EQ(ObjectActive(state, "SpaceStationFull/DockingCollider4/ParkedDrone"), false);
}

TEST(StationBays, ADroneDocksInItsBayIsRepairedAndRefuelledAndIsLaunchedAgain) {
    test::TempFolder folder;
    WriteStationStore(folder);
    const test::ProgramRun run = Play(folder, "stationbays.txt", 35);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    const nlohmann::json& board = state["StaticsnVariables"];
    // Launched twice from bay 3, docked there once in between, repaired from 2 points.
    EXPECT_EQ(board["dronestate"], "110200");
    EXPECT_EQ(StoredValues(folder)["Master_SRONESTATE_Int"]["string"], "110200");
    EXPECT_EQ(board["damageindicator"], 10);
    EXPECT_EQ(board["lives"], -3);
    EXPECT_EQ(board["cmdmodx"], station::Bay(3).x);
    EXPECT_LT(board["cmdmodyvelocity"].get<double>(), -3) << "pushed down clear of the bay";
    EXPECT_EQ(ObjectActive(state, "Canvas/Dashboard/SpaceLaunch"), false);
    EXPECT_EQ(ObjectActive(state, "SpaceStationFull/DockingCollider3/ParkedDrone"), false);
}

TEST(StationBays, ADroneDockedAtTheStorePodLeavesWithAHundredStores) {
    test::TempFolder folder;
    WriteStationStore(folder);
    const test::ProgramRun run = Play(folder, "storepod.txt", 27);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
    const nlohmann::json state = ReadState(folder);
    ASSERT_TRUE(state.is_object());
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["stores"], 150);
    EXPECT_EQ(StoredValues(folder)["Master_STORES_Int"]["int"], 150);
    EXPECT_EQ(board["dronestate"], "011200");
    // Off nose right from the store pod, pushed away to the left, refuelled.
    EXPECT_EQ(board["cmdmodrotationz"], 270);
    EXPECT_LT(board["cmdmodxvelocity"].get<double>(), -3);
    EXPECT_LT(board["cmdmodx"].get<double>(), station::kStorePodTrigger.x - 3);
    EXPECT_GE(board["navigationalThrustersfuel"].get<int>(), 14900);
    EXPECT_EQ(ObjectActive(state, "SpaceStationFull/StorePodCollider/ParkedDrone"), false);
}

}  // namespace
}  // namespace oy
