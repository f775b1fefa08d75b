// The real scenes give every script the parts it states it needs: the real program plays the
// main menu (tests/scripts/menu.txt), the launch, abort and build scripts in "Game" and the course
// in "Training", headless from a fresh store, and its debug log (standard error) carries no
// missing-part report.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.hpp"

namespace oy {
namespace {

// Script::Need's report ends so.
constexpr const char* kMissingPart = " in this scene; the steps that need it are skipped";

struct Play {
    const char* script;
    const char* scene;  // nullptr: the program's first scene, "Main"
    double seconds;
    const char* lastLogLine;  // a line of the system log, proof that the run got that far
};

std::vector<std::string> MissingPartReports(const std::string& err) {
    std::vector<std::string> reports;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(kMissingPart) != std::string::npos) reports.push_back(line);
    }
    return reports;
}

TEST(SceneParts, TheMenuTheLaunchTheAbortAndTheTrainingFindEveryPartTheyNeed) {
    const Play plays[] = {
        {"menu.txt", nullptr, 30, "LaunchControl# LaunchPad Team Comms OK"},
        {"launch.txt", "Game", 90, "CommandMod# Seperation complete, navigate to payload"},
        {"abort.txt", "Game", 38, "CommandMod# Seperation complete, navigate to payload"},
        {"build.txt", "Game", 280, "StationDrone# Construction pod1 placed in orbit"},
        {"training.txt", "Training", 30,
         "MissionControl# Training course: fly through the 5 rings in order"},
    };
    for (const Play& play : plays) {
        SCOPED_TRACE(play.script);
        test::TempFolder folder;
        std::vector<std::string> args{"--headless",
                                      "--seconds",
                                      std::to_string(play.seconds),
                                      "--seed",
                                      "3",
                                      "--store",
                                      folder / "settings.json",
                                      "--log",
                                      "--script",
                                      std::string(OY_TEST_SCRIPTS) + "/" + play.script};
        if (play.scene) args.insert(args.end(), {"--scene", play.scene});
        const test::ProgramRun run = test::RunProgram(ORBITALYARD_PATH, args);
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(std::string(play.lastLogLine) + "\n"), std::string::npos) << run.out;
        // A fresh store's repaired drone state is always told: the debug log does reach here.
        EXPECT_NE(run.err.find("resetting drone state to all zeros"), std::string::npos);
        EXPECT_EQ(MissingPartReports(run.err), std::vector<std::string>{}) << run.err;
    }
}

}  // namespace
}  // namespace oy
