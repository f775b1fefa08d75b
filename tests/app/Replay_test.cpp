#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/StateHash.hpp"
#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"

namespace oy {
namespace {

using test::RunProgram;
using test::TempFolder;

const std::string kProgram = ORBITALYARD_PATH;

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') lines.push_back(line);
    }
    return lines;
}

// Plays a script of the showcase's controls with --record, then plays the recording back: the
// recording holds the inputs, and both runs end in the same state.
TEST(Replay, ARecordedRunReplaysToTheSameEndState) {
    TempFolder folder;
    const std::string script = folder / "played.txt";
    std::ofstream(script) << "0.2 click Canvas/Demo/ClickMe\n"
                             "0.5 press Canvas/Thrusters/Up\n"
                             "0.9 release Canvas/Thrusters/Up\n"
                             "1.0 slider Canvas/Throttle 0.75\n"
                             "1.2 key W down\n"
                             "1.4 press Canvas/Thrusters/Left\n"
                             "1.6 click Canvas/Demo/ClickMe\n"
                             "1.7 key W up\n";
    const std::string recording = folder / "recorded.txt";
    auto run = [&](const std::string& input, const std::string& dump,
                   const std::vector<std::string>& extra) {
        std::vector<std::string> args = {
            "--headless", "--scene", "Showcase",
            "--seconds",  "2",       "--seed",
            "11",         "--store", folder / (dump + ".settings.json"),
            "--script",   input,     "--dump-state",
            folder / dump};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram(kProgram, args);
    };
    const test::ProgramRun first = run(script, "first.json", {"--record", recording});
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::string> recorded = Lines(recording);
    // Clicks record as a press and a release; keys and the slider as they were set.
    const std::vector<std::string> expected = {
        "0.2 press Canvas/Demo/ClickMe",   "0.2 release Canvas/Demo/ClickMe",
        "0.5 press Canvas/Thrusters/Up",   "0.9 release Canvas/Thrusters/Up",
        "1 slider Canvas/Throttle 0.75",   "1.2 key W down",
        "1.4 press Canvas/Thrusters/Left", "1.6 press Canvas/Demo/ClickMe",
        "1.6 release Canvas/Demo/ClickMe", "1.7 key W up"};
    ASSERT_EQ(recorded.size(), expected.size()) << first.err;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Times are the frame times the events landed on: the frame that reached each time.
        const std::string action = expected[i].substr(expected[i].find(' '));
        EXPECT_NE(recorded[i].find(action), std::string::npos) << recorded[i];
    }

    const test::ProgramRun second = run(recording, "second.json", {});
    ASSERT_EQ(second.status, 0) << second.err;
    const nlohmann::json a = ReadJson(folder / "first.json");
    const nlohmann::json b = ReadJson(folder / "second.json");
    ASSERT_TRUE(a.is_object() && b.is_object());
    EXPECT_EQ(a["Showcase"]["clicks"], 2);
    EXPECT_EQ(a["Showcase"]["leftHeld"], 1);
    EXPECT_EQ(a["Showcase"]["upPresses"], 1);
    EXPECT_EQ(a["Showcase"], b["Showcase"]);
    EXPECT_EQ(a["settings"], b["settings"]);
}

// A hand-flown launch in the game (tests/scripts/dock.txt: the pad, the climb, the stages, the
// freed drone turned round and docked with the payload) recorded and replayed: the recording
// alone brings the game to the same end state, to the last bit of the dump.
TEST(Replay, AHandFlownLaunchReplaysToTheSameEndState) {
    TempFolder folder;
    const std::string recording = folder / "recorded.txt";
    auto run = [&](const std::string& input, const std::string& name,
                   const std::vector<std::string>& extra) {
        std::vector<std::string> args = {"--headless",
                                         "--scene",
                                         "Game",
                                         "--seconds",
                                         "96",
                                         "--seed",
                                         "3",
                                         "--store",
                                         folder / (name + ".settings.json"),
                                         "--script",
                                         input,
                                         "--dump-state",
                                         folder / (name + ".json")};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunProgram(kProgram, args);
    };
    const test::ProgramRun flown =
        run(std::string(OY_TEST_SCRIPTS) + "/dock.txt", "flown", {"--record", recording});
    ASSERT_EQ(flown.status, 0) << flown.err;
    ASSERT_GT(Lines(recording).size(), 10u) << "the recording holds the launch's inputs";
    const test::ProgramRun replayed = run(recording, "replayed", {});
    ASSERT_EQ(replayed.status, 0) << replayed.err;

    const nlohmann::json end = ReadJson(folder / "flown.json");
    ASSERT_TRUE(end.is_object());
    EXPECT_EQ(end["StaticsnVariables"]["scene.payloadbool"], true) << "the flight docked";
    EXPECT_EQ(StateHash(test::ReadFile(folder / "flown.json")),
              StateHash(test::ReadFile(folder / "replayed.json")));
}

}  // namespace
}  // namespace oy
