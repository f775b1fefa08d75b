// The whole game played unattended from an empty store, as `orbitalyard --headless --autoplay
// --until-gameover` plays it: mission one by steering, mission two by placement (the ministation's
// modules, the telescopes and the satellites fed into the construction dock while the station and
// the moon vehicle are assembled, the failure tests when they are due), the moon landing and the
// lander, to the game over, whose reset leaves the store empty again.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "support/ScriptRuns.hpp"
#include "support/UnattendedRuns.hpp"

namespace oy {
namespace {

// The whole game takes about 4600 s of game time; the bounds only stop a run that never ends.
constexpr std::chrono::seconds kWallLimit(600);

std::vector<std::string> WholeGame(const std::string& seed) {
    return {"--autoplay", "--until-gameover", "--seconds", "20000", "--seed", seed};
}

std::string LogText(const test::UnattendedResult& run) {
    std::string log;
    for (const std::string& line : run.logLines) log += line + "\n";
    return log;
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(AutoplayWholeGame, FromAnEmptyStoreTheGameIsPlayedToTheMissionComplete) {
    test::TempFolder folder;
    const test::UnattendedResult run = test::RunUnattended(folder, WholeGame("5"), kWallLimit);
    ASSERT_EQ(run.program.status, 0) << run.summary << "\n" << run.program.err;
    EXPECT_EQ(run.summary.substr(0, 34), "autoplay: game over at stage 13 in") << run.summary;
    // The stages in the order reached, each later than the one before (station and moon vehicle
    // are assembled at stage 5; both done make it 13).
    std::vector<int> stages;
    double last = 0;
    const std::regex stageAt(R"((\d+) at (\d+\.\d) s)");
    for (std::sregex_iterator it(run.summary.begin(), run.summary.end(), stageAt), end; it != end;
         ++it) {
        stages.push_back(std::stoi((*it)[1]));
        const double at = std::stod((*it)[2]);
        EXPECT_GT(at, last) << run.summary;
        last = at;
    }
    EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 13})) << run.summary;

    const std::string log = LogText(run);
    EXPECT_EQ(test::MissingInOrder(
                  log, {"StationDrone# Construction pod1 placed in orbit",
                        "StationDrone# Construction fuelpod placed in Orbit",
                        "MissionControl# Capture ministation", "CommandMod# Airlock1 captured",
                        "CommandMod# Ministation Salvaged", "CommandMod# telescope1 captured",
                        "CommandMod# telescope2 captured", "CommandMod# Satellite 1 captured",
                        "MissionControl# Landing Complete, lander launch initiated",
                        "MissionControl# Moving lander into position",
                        "MissionControl# Launch lander to complete mission",
                        "MissionControl# Mission Complete"}),
              std::vector<std::string>{})
        << log;
    EXPECT_EQ(Count(log, "Landing Complete"), 1);

    // The failure tests: each pickup that makes them due sends the drone off the left edge first,
    // whose loss of signal reloads the scene and with it the tests' counter, so every series
    // ends there. No drone is lost any other way (one drone flown at a time, none left drifting
    // off), so every loss of signal is a failure test's; each is counted in the summary.
    const int tests = Count(run.program.err, "AutoPilotFailures: ");
    const int losses = Count(log, "MissionControl# Loss of Signal, resetting terminal");
    EXPECT_GT(tests, 0) << run.program.err;
    EXPECT_EQ(Count(run.program.err, "AutoPilotFailures: LeftBoundary"), tests);
    EXPECT_EQ(losses, tests) << log;
    // The fifth satellite, whose pickup makes the tests due, is fed into the dock before the
    // test sends the drone away: no delivery is lost with the drone.
    const std::string fifth = "CommandMod# Satellite 5 captured";
    EXPECT_GT(Count(log, fifth), 0) << log;
    for (std::size_t at = log.find(fifth); at != std::string::npos; at = log.find(fifth, at + 1)) {
        const std::size_t fed = log.find("StationDrone# Satellite payload docked", at);
        const std::size_t lost = log.find("MissionControl# Loss of Signal", at);
        EXPECT_LT(fed, lost) << "satellite 5 not delivered at " << at << "\n" << log;
    }
    EXPECT_NE(run.summary.find(", " + std::to_string(losses) + " losses of signal, "),
              std::string::npos)
        << run.summary;

    // The game over's reset: no progress left but mission one's tutorial seen.
    EXPECT_EQ(test::Stored(run, "Master_Station_Build"), 0);
    EXPECT_EQ(test::Stored(run, "Master_STATIONBUILD_Int"), 0);
    EXPECT_EQ(test::Stored(run, "Master_MISSION1_Int"), 1);
}

TEST(AutoplayWholeGame, TwoRunsWithTheSameSeedEndWithTheSameStateHash) {
    test::TempFolder one, two;
    const test::UnattendedResult first = test::RunUnattended(one, WholeGame("8"), kWallLimit);
    const test::UnattendedResult second = test::RunUnattended(two, WholeGame("8"), kWallLimit);
    ASSERT_EQ(first.program.status, 0) << first.summary << "\n" << first.program.err;
    ASSERT_EQ(second.program.status, 0) << second.summary << "\n" << second.program.err;
    ASSERT_FALSE(first.stateHash.empty()) << first.summary;
    EXPECT_EQ(first.stateHash, second.stateHash) << first.summary << "\n" << second.summary;
}

// A player takes over in mission two (the autopilot switch off, a few thruster presses) and hands
// back; the run recorded with --record replays from its recording to the same end.
TEST(AutoplayWholeGame, ARecordedRunWithATakeOverReplaysToTheSameStateHash) {
    test::TempFolder folder;
    const std::string played = folder / "takeover.txt";
    std::ofstream(played) << "2600 click Canvas/Dashboard/AutoPilotSwitch\n"
                             "2602 press Canvas/Dashboard/LanderControlPanel/Thrusters/Up\n"
                             "2603 release Canvas/Dashboard/LanderControlPanel/Thrusters/Up\n"
                             "2610 click Canvas/Dashboard/AutoPilotSwitch\n";
    const std::string recording = folder / "recorded.txt";
    std::vector<std::string> first = WholeGame("4");
    first.insert(first.end(), {"--script", played, "--record", recording});
    const test::UnattendedResult playedRun = test::RunUnattended(folder, first, kWallLimit);
    ASSERT_EQ(playedRun.program.status, 0) << playedRun.summary << "\n" << playedRun.program.err;

    test::TempFolder again;
    std::vector<std::string> second = WholeGame("4");
    second.insert(second.end(), {"--script", recording});
    const test::UnattendedResult replayed = test::RunUnattended(again, second, kWallLimit);
    ASSERT_EQ(replayed.program.status, 0) << replayed.summary << "\n" << replayed.program.err;
    EXPECT_EQ(playedRun.stateHash, replayed.stateHash) << playedRun.summary << "\n"
                                                       << replayed.summary;
}

}  // namespace
}  // namespace oy
