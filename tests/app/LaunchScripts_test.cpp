// The launch and abort scripts played by the real program, headless, from a fresh store: the
// system log it prints (--log) tells the launch's story in order and the drone ends free.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/LaunchStory.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines missing from `out`, or found out of the given order.
std::vector<std::string> MissingInOrder(const std::string& out,
                                        const std::vector<std::string>& lines) {
    std::vector<std::string> missing;
    std::size_t from = 0;
    for (const std::string& line : lines) {
        const std::size_t at = out.find(line + "\n", from);
        if (at == std::string::npos) {
            missing.push_back(line);
        } else {
            from = at;
        }
    }
    return missing;
}

test::ProgramRun Play(const test::TempFolder& folder, const std::string& script, double seconds) {
    return test::RunProgram(
        ORBITALYARD_PATH,
        {"--headless", "--scene", "Game", "--seconds", std::to_string(seconds), "--seed", "3",
         "--store", folder / "settings.json", "--log", "--script",
         std::string(OY_TEST_SCRIPTS) + "/" + script, "--dump-state", folder / "state.json"});
}

TEST(LaunchScripts, TheLaunchScriptFreesTheDroneAboveTheAtmosphere) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "launch.txt", 90);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string>& story = test::LaunchStory();
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
    EXPECT_EQ(run.out.find("Abort"), std::string::npos) << run.out;

    // The drone flies free above the last gravity band, away from where it was made.
    const std::string state = ReadFile(folder / "state.json");
    const std::size_t at = state.find("\"cmdmody\"");
    ASSERT_NE(at, std::string::npos) << state;
    const double height = std::stod(state.substr(state.find(':', at) + 1));
    EXPECT_GT(height, 1500);
    EXPECT_LT(height, 5000);
}

TEST(LaunchScripts, TheAbortScriptSeparatesThreeTimes) {
    test::TempFolder folder;
    const test::ProgramRun run = Play(folder, "abort.txt", 38);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> story{
        "LaunchControl# Vehicle free",
        "Rocket# Abort initiated",
        "Rocket# Rocket seperation initiated",
        "Rocket# Stage 1 seperation initiated",
        "Rocket# Abort eject peak",
        "Rocket# Panel eject initiated",
        "Rocket# Abort eject panels",
        "Rocket# Command Mod undock initiated",
        "CommandMod# Seperation complete, navigate to payload",
    };
    EXPECT_EQ(MissingInOrder(run.out, story), std::vector<std::string>{}) << run.out;
}

}  // namespace
}  // namespace oy
