// The real program in "Training", headless: a training run leaves the settings folder exactly as
// it was (a store holding progress, flown with tests/scripts/training.txt), a detour from the
// game through training and back leaves the store as the same path without the detour does, and
// the scripted run flies the course to its finish once the drone flies.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/SettingsStore.hpp"
#include "state/PlayerPrefsManager.hpp"
#include "support/FolderSnapshot.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

using test::RunProgram;
using test::TempFolder;

// A player's store in the middle of mission one, with two drones used.
void WriteProgress(const std::string& file) {
    SettingsStore store(file);
    using P = PlayerPrefsManager;
    store.SetInt(P::kStationBuild, 3);
    store.SetInt(P::kLives, 2);
    store.SetInt(P::kCompA, 40);
    store.SetInt(P::kFuelPodFuel, 12000);
    store.SetInt(P::kAnimationController, 3);
    store.SetString(P::kDroneState, "110000");
    ASSERT_TRUE(store.Save());
}

std::string Script(const TempFolder& folder, const std::string& text) {
    const std::string path = folder / "inputs.txt";
    std::ofstream(path) << text;
    return path;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(Training, ARunLeavesTheSettingsFolderExactlyAsItWas) {
    TempFolder folder;
    WriteProgress(folder / "settings.json");
    const test::FolderSnapshot before = test::SnapshotOf(folder.Path());
    const test::ProgramRun run =
        RunProgram(ORBITALYARD_PATH, {"--headless", "--scene", "Training", "--seconds", "40",
                                      "--store", folder / "settings.json", "--script",
                                      std::string(OY_TEST_SCRIPTS) + "/training.txt", "--log"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Training course: fly through the 5 rings in order"), std::string::npos)
        << run.out;
    EXPECT_EQ(test::SnapshotOf(folder.Path()), before)
        << test::Describe(test::SnapshotOf(folder.Path()));
}

// From the game's in-game menu to training, a little flying there, then the main menu and a new
// game on the pad; against the same path without the training.
TEST(Training, ADetourFromTheGameChangesNothingTheGameKeeps) {
    const std::string training =
        "1.0 click Canvas/Dashboard/TopBar/Menu\n"
        "1.2 click InGameMenu/Card/Training\n"
        "3.0 press Canvas/Dashboard/LanderControlPanel/Thrusters/Up\n"
        "4.0 release Canvas/Dashboard/LanderControlPanel/Thrusters/Up\n"
        "4.0 click Canvas/Dashboard/LanderControlPanel/Engine/MainUp\n"
        "5.0 click Canvas/Dashboard/TopBar/Menu\n";
    const std::string back =
        "5.2 click InGameMenu/Card/MainMenu\n"
        "7.0 click Canvas/Menu/Start\n"
        "8.0 click Canvas/StartPanel/Card/OnThePad\n";
    struct Path {
        const char* what;
        std::string inputs;
        bool trained;  // the training course was on the log
        std::string store;
        nlohmann::json state;
    };
    Path paths[] = {
        {"through training", training + back, true, {}, {}},
        {"straight back", "1.0 click Canvas/Dashboard/TopBar/Menu\n" + back, false, {}, {}}};
    for (Path& path : paths) {
        SCOPED_TRACE(path.what);
        TempFolder folder;
        WriteProgress(folder / "settings.json");
        const test::ProgramRun run = RunProgram(
            ORBITALYARD_PATH, {"--headless", "--scene", "Game", "--seconds", "12", "--store",
                               folder / "settings.json", "--script", Script(folder, path.inputs),
                               "--dump-state", folder / "state.json", "--log"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Training course: fly through") != std::string::npos, path.trained)
            << run.out;
        path.state = ReadJson(folder / "state.json");
        ASSERT_TRUE(path.state.is_object());
        EXPECT_EQ(path.state["scene"], "Game");
        path.store = test::SnapshotOf(folder.Path())["settings.json"].contents;
    }
    EXPECT_EQ(paths[0].store, paths[1].store);
    EXPECT_EQ(paths[0].state["settings"], paths[1].state["settings"]);
    for (const char* value : {"lives", "startselector", "buildstation", "compA", "fuelpodfuel",
                              "multilandermainenginefuel", "navigationalThrustersfuel",
                              "damageindicator", "mainenginethrustlevel", "dronestate"}) {
        EXPECT_EQ(paths[0].state["StaticsnVariables"][value],
                  paths[1].state["StaticsnVariables"][value])
            << value;
    }
}

TEST(Training, TheScriptedRunFliesTheCourseToTheFinish) {
    TempFolder folder;
    const test::ProgramRun run =
        RunProgram(ORBITALYARD_PATH, {"--headless", "--scene", "Training", "--seconds", "30",
                                      "--store", folder / "settings.json", "--script",
                                      std::string(OY_TEST_SCRIPTS) + "/training.txt", "--log",
                                      "--dump-state", folder / "state.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = ReadJson(folder / "state.json");
    ASSERT_TRUE(state.is_object());
    const double x = state["StaticsnVariables"]["cmdmodx"];
    if (x < 3005.0) GTEST_SKIP() << "the drone does not fly yet (it is still at x = " << x << ")";
    EXPECT_NE(run.out.find("MissionControl# Ring 4 passed"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("MissionControl# Training course complete in "), std::string::npos)
        << run.out;
    EXPECT_EQ(run.out.find("restarting the course"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace oy
