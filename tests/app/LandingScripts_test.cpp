// The landing scripts played by the real program, headless, from a fresh store: the first
// delivery of build.txt, then the drone flown home and landed softly with the gear down on
// recovery zone 1 (land1.txt, the pad by the launch site) or zone 2 (land2.txt, the recovery
// ship's deck). The helicopter fetches it, and once home the scene reloads on the pad with the
// progress stored.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

using test::MissingInOrder;
using test::ObjectField;
using test::Play;
using test::ReadFile;
using test::ReadState;

const nlohmann::json& Board(const nlohmann::json& state) {
    return state["StaticsnVariables"];
}

// The lines of one landing, in order, and the self-test of the reloaded scene after them.
const std::vector<std::string>& LandingStory() {
    static const std::vector<std::string> story{
        "MissionControl# Return to Earth for reload",
        "CommandMod# Landing gear down",
        "RecoveryTeam# Landing complete, engines to zero",
        "RecoveryTeam# Recovery helicopter launched",
        "RecoveryTeam# Recovery Team Comms OK",
    };
    return story;
}

std::size_t Count(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

// The drone stands on its zone's surface, upright and still, with the recovery flag up.
void ExpectLanded(const nlohmann::json& state, const char* flag, float fromX, float toX,
                  float restY, int condition) {
    const nlohmann::json& board = Board(state);
    EXPECT_EQ(board[std::string("scene.") + flag], true);
    EXPECT_GE(board["cmdmodx"].get<double>(), fromX);
    EXPECT_LE(board["cmdmodx"].get<double>(), toX);
    EXPECT_NEAR(board["cmdmody"].get<double>(), restY, 0.05);
    EXPECT_NEAR(board["cmdmodyvelocity"].get<double>(), 0, 0.01);
    EXPECT_EQ(board["damageindicator"], condition);
    EXPECT_EQ(board["multilandermainenginefuel"], 0) << "the tanks are emptied";
    EXPECT_EQ(ObjectField(state, "Canvas/Dashboard/SkipRecovery1", "active"),
              std::string(flag) == "recovery");
    EXPECT_EQ(ObjectField(state, "Canvas/Dashboard/SkipRecovery2", "active"),
              std::string(flag) == "recovery2");
}

// After the homecoming: one reload, on the pad, with the first delivery stored and no drone
// charged.
void ExpectReloadedWithProgress(const test::TempFolder& folder, const test::ProgramRun& run) {
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(MissingInOrder(run.out, LandingStory()), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(Count(run.out, "Landing complete, engines to zero"), 1u) << run.out;
    EXPECT_EQ(Count(run.out, "Recovery helicopter launched"), 1u) << run.out;
    EXPECT_EQ(run.out.find("Loss of Signal"), std::string::npos) << run.out;

    const nlohmann::json state = ReadState(folder);
    EXPECT_EQ(state["sceneLoads"], 2) << "the scene reloads once, after the homecoming";
    const nlohmann::json& board = Board(state);
    EXPECT_EQ(board["startselector"], 0) << "the next scene starts on the pad";
    EXPECT_EQ(board["buildstation"], 1);
    EXPECT_EQ(board["lives"], 0);
    EXPECT_EQ(board["rocketstage1fuel"], 0) << "the pad fuels the next rocket";
    const nlohmann::json stored = nlohmann::json::parse(ReadFile(folder / "settings.json"));
    EXPECT_EQ(stored["values"]["Master_Station_Build"]["int"], 1) << stored.dump();
    EXPECT_EQ(stored["values"]["Master_LIVES_Int"]["int"], 0) << stored.dump();
}

// Both play build.txt's first delivery unchanged before their own lines.
TEST(LandingScripts, BothScriptsBeginWithTheBuildScript) {
    const std::string build = ReadFile(std::string(OY_TEST_SCRIPTS) + "/build.txt");
    ASSERT_FALSE(build.empty());
    for (const char* script : {"land1.txt", "land2.txt"}) {
        const std::string landing = ReadFile(std::string(OY_TEST_SCRIPTS) + "/" + script);
        EXPECT_EQ(landing.compare(0, build.size(), build), 0) << script;
    }
}

TEST(LandingScripts, Land1TouchesDownSoftlyOnZone1) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "land1.txt", 345);
    ASSERT_EQ(run.status, 0) << run.err;
    // Zone 1 costs a point even for a soft touch-down; the pad runs from x -15 to -9.
    ExpectLanded(ReadState(folder), "recovery", -15, -9, -0.87f, 9);
}

TEST(LandingScripts, Land1HelicopterHoversOverTheDroneAndTheSceneReloadsOnThePad) {
    test::TempFolder hovering;
    ASSERT_EQ(Play(hovering, "land1.txt", 353).status, 0);
    const nlohmann::json state = ReadState(hovering);
    EXPECT_EQ(Board(state)["scene.hover"], true);
    const double heliX = ObjectField(state, "Helicopter1Frame/Helicopter1", "position")[0];
    EXPECT_NEAR(heliX, Board(state)["cmdmodx"].get<double>() + 1.02, 0.2);

    test::TempFolder folder;
    ExpectReloadedWithProgress(folder, Play(folder, "land1.txt", 358));
}

TEST(LandingScripts, Land2TouchesDownOnTheShipAndIsCarriedToTheDock) {
    test::TempFolder landed;
    ASSERT_EQ(Play(landed, "land2.txt", 342).status, 0);
    // Zone 2 costs nothing for a soft touch-down; its marked deck runs from x 2397 to 2403.
    ExpectLanded(ReadState(landed), "recovery2", 2397, 2403, 2.48f, 10);

    // Carried west under helicopter 2, pinned to its hook point, and lowered into the dry dock's
    // well without touching the sea.
    for (const double seconds : {360.0, 376.8}) {
        test::TempFolder carried;
        ASSERT_EQ(Play(carried, "land2.txt", seconds).status, 0);
        const nlohmann::json state = ReadState(carried);
        const nlohmann::json& board = Board(state);
        EXPECT_EQ(board["scene.hooked2"], true) << seconds;
        EXPECT_NEAR(board["cmdmodx"].get<double>(), board["helix2"].get<double>(), 0.2) << seconds;
        EXPECT_NEAR(board["cmdmody"].get<double>(), board["heliy2"].get<double>(), 0.2) << seconds;
        EXPECT_EQ(board["damageindicator"], 10) << seconds;
    }

    test::TempFolder folder;
    ExpectReloadedWithProgress(folder, Play(folder, "land2.txt", 380));
}

}  // namespace
}  // namespace oy
