/*
 * Plays two scripted clicks through the real program, headless for six seconds, then checks its
 * exit status and messages, its printed log and the state it dumped. The script has to be on disk
 * before the run starts, and the dump is read once the run has ended with status 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/RunProgram.hpp"

namespace oy {
namespace {

using test::RunProgram;
using test::TempFolder;

// A player's first minute: the menu, Start Game, on the pad, and the game scene's system log
// running its self-test, as --log prints it.
TEST(StartGame, FromTheMenuToThePadWithTheLogsSelfTestInOrder) {
    TempFolder folder;
    const std::string script = folder / "start.txt";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the program opens it.
    std::ofstream(script) << "0.5 click Canvas/Menu/Start\n"
                             "1.0 click Canvas/StartPanel/Card/OnThePad\n";
    const std::string dump = folder / "state.json";
    const test::ProgramRun run = RunProgram(
        ORBITALYARD_PATH, {"--headless", "--seconds", "6", "--log", "--store",
                           folder / "settings.json", "--script", script, "--dump-state", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("nothing in this run answers"), std::string::npos) << run.err;

    std::vector<std::string> lines;
    std::istringstream out(run.out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    const std::vector<std::string> selfTest = {
        "Lander# Lander Controls Test OK",      "CommandMod# CommandMod Controls Test OK",
        "Rocket# Rocket Controls Text OK",      "StationDrone# StationDrone Comms Link OK",
        "RecoveryTeam# Recovery Team Comms OK", "LaunchControl# LaunchPad Team Comms OK",
        "Lander# Lander Controls Test OK"};
    // Compares whole lists, so an extra, missing or swapped line fails too, and the Lander line
    // must come both first and last.
    EXPECT_EQ(lines, selfTest) << run.out;

    std::ifstream in(dump);
    // With exceptions off, a missing or broken dump parses to a discarded value, which the
    // is_object check stops at before any key is looked up.
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(state.is_object());
    EXPECT_EQ(state["scene"], "Game");
    EXPECT_EQ(state["StaticsnVariables"]["startselector"], 0);
    EXPECT_EQ(state["settings"]["Master_SRONESTATE_Int"], "000000") << "first start repaired";
}

}  // namespace
}  // namespace oy
