/*
 * Runs the built game program with chosen arguments and judges it from outside, by its exit
 * status, its output and the files it leaves. Tests that need files put them in a TempFolder,
 * write any store or input script before the run, and read the state dump or pictures afterwards.
 * A successful run is asserted before its dump is parsed, so a failed start shows the program's
 * own error text. The statuses expected are 0 for success, 1 for a run that missed a screenshot
 * and 2 for bad arguments or no display.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/ChildProgram.hpp"
#include "support/RunProgram.hpp"

namespace oy {
namespace {

using test::RunProgram;
using test::TempFolder;

// The macro must come from the build and expand to a string; it names the program that the tests
// below start.
const std::string kProgram = ORBITALYARD_PATH;

// The stream is a temporary, so it is flushed and closed at the end of the statement and the
// program started next finds the whole text. Binary mode keeps each line end as the single byte
// written here.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// An absent, empty or malformed file makes parse throw, which fails the calling test instead of
// handing back an empty value.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

TEST(Application, BadArgumentsExitWithOneLineErrorUsageAndWriteNothing) {
    TempFolder folder;
    const std::string store = folder / "settings.json";
    const std::string dump = folder / "state.json";
    const std::string badScript = folder / "bad.txt";
    WriteFile(badScript, "0 key W down\n1.0 press\n");
    struct Case {
        std::vector<std::string> args;
        // A fragment looked for in the first line of the error output, so the rest of the wording
        // may change.
        std::string error;
    };
    const Case cases[] = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"--headless", "--seconds", "x"}, "--seconds takes a number"},
        {{"--headless"}, "--headless needs --seconds"},
        {{"--headless", "--autoplay"}, "--headless needs --seconds N, --until-gameover"},
        {{"--headless", "--seconds", "1", "--games", "2"}, "--games needs --autoplay"},
        {{"--headless", "--autoplay", "--until-stage", "7"}, "--until-stage takes a build stage"},
        {{"--headless", "--seconds", "1", "--scene", "Nowhere"}, "no scene is called 'Nowhere'"},
        {{"--headless", "--seconds", "1", "--script", badScript}, "bad.txt:2:"},
        {{"--headless", "--seconds", "1", "--script", folder / "missing.txt"}, "missing.txt"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // Both options go after the case's own arguments, so the checks for absent files below
        // concern paths the program was really told to write. No case may name these two options
        // itself, as a repeated option is an error of its own.
        args.insert(args.end(), {"--store", store, "--dump-state", dump});
        const test::ProgramRun run = RunProgram(kProgram, args);
        EXPECT_EQ(run.status, 2) << c.error;
        // Without a line end, find gives npos and substr keeps the whole text, so a message that
        // is not ended is still checked.
        const std::string firstLine = run.err.substr(0, run.err.find('\n'));
        EXPECT_NE(firstLine.find("orbitalyard: "), std::string::npos) << run.err;
        EXPECT_NE(firstLine.find(c.error), std::string::npos) << run.err;
        // The usage may follow on later lines, so it is looked for in the whole error output.
        EXPECT_NE(run.err.find("usage: orbitalyard"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(store)) << c.error;
        EXPECT_FALSE(std::filesystem::exists(dump)) << c.error;
    }
}

TEST(Application, HeadlessRunDumpsTheStateAfterTheAskedTime) {
    TempFolder folder;
    const std::string dump = folder / "state.json";
    const test::ProgramRun run =
        RunProgram(kProgram, {"--headless", "--seconds", "2.5", "--seed", "7", "--store",
                              folder / "settings.json", "--dump-state", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = ReadJson(dump);
    EXPECT_EQ(state["scene"], "Main");
    // Both clocks must read the asked 2.5 s, which also shows that the scene began with the run
    // and was not loaded again later. The comparison allows a few units in the last place, not a
    // whole extra frame.
    EXPECT_DOUBLE_EQ(state["runTime"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ(state["sceneTime"].get<double>(), 2.5);
    EXPECT_TRUE(state["settings"].is_object());
}

TEST(Application, CorruptStoreIsReportedAndTheBackupIsUsed) {
    TempFolder folder;
    const std::string store = folder / "settings.json";
    // The brace opens an object but no quoted key follows, so the main store cannot be parsed and
    // the backup has to supply the values.
    WriteFile(store, "{ not json");
    WriteFile(store + ".bak", R"({"version":1,"values":{"Master_LIVES_Int":{"int":2}}})");
    const std::string dump = folder / "state.json";
    const test::ProgramRun run = RunProgram(
        kProgram, {"--headless", "--seconds", "0.1", "--store", store, "--dump-state", dump});
    // A damaged store is reported but does not fail the run.
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("settings.json.corrupt"), std::string::npos) << run.err;
    EXPECT_TRUE(std::filesystem::exists(store + ".corrupt"));
    // The value 2 stands in the backup alone. The dump shows it as a plain number, without the
    // "int" wrapper used in the store.
    EXPECT_EQ(ReadJson(dump)["settings"]["Master_LIVES_Int"], 2);
}

// The junk mission's state as the dump shows it: the material stores on the blackboard, the
// replacements made and each telescope's state in the junk field's section, all as the store
// holds them at the start of the Game scene.
TEST(Application, TheDumpShowsTheMaterialStoresSatdiffAndTheTelescopeStates) {
    TempFolder folder;
    const std::string store = folder / "settings.json";
    // The raw strings join into one JSON document. The three material values differ, so mixed-up
    // stores would show, and telescope 1 is left out, so its expected state 0 is the value for an
    // absent key.
    WriteFile(store, R"({"version":1,"values":{"Master_Station_Build":{"int":5},)"
                     R"("Master_PODBUILD_Int":{"int":4},"Master_CompA_Int":{"int":410},)"
                     R"("Master_CompB_Int":{"int":420},"Master_CompC_Int":{"int":430},)"
                     R"("Master_SATDIFF_Int":{"int":3},"Master_Telescope2_Int":{"int":1}}})");
    const std::string dump = folder / "state.json";
    const test::ProgramRun run =
        RunProgram(kProgram, {"--headless", "--scene", "Game", "--seconds", "5", "--store", store,
                              "--dump-state", dump});
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json state = ReadJson(dump);
    const nlohmann::json& board = state["StaticsnVariables"];
    EXPECT_EQ(board["compA"], 410);
    EXPECT_EQ(board["compB"], 420);
    EXPECT_EQ(board["compC"], 430);
    const nlohmann::json& junk = state["StandardSatelliteControl"];
    // Stops here if the section is absent, with the whole dump printed, since the checks below
    // index into it.
    ASSERT_TRUE(junk.is_object()) << state.dump(2);
    EXPECT_EQ(junk["satdiff"], 3);
    EXPECT_EQ(junk["telescopestate1"], 0);
    EXPECT_EQ(junk["telescopestate2"], 1);
    EXPECT_EQ(junk["counter"], 11) << "the field was made";
    EXPECT_NE(junk["t1x"], 0.0) << "telescope 1 is out";
    EXPECT_EQ(junk["t2x"], 0.0) << "telescope 2 stays captured";
}

// The width and height a PNG file declares in its header.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    // A PNG begins with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, so the width starts at byte 16, the height at byte 20, and 24 bytes are enough.
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        // The numbers are stored highest byte first: a width of 640 is 0, 0, 2, 128, giving 2 *
        // 256 + 128.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    // A missing or short file leaves the stream failed and gives 0 by 0, which no test expects, so
    // the caller's size comparison fails.
    if (!in || header[1] != 'P' || header[2] != 'N' || header[3] != 'G') return {0, 0};
    return {word(16), word(20)};
}

TEST(Application, ScreenshotsAreWrittenAtTheirTimesAndSize) {
    TempFolder folder;
    const std::string script = folder / "input.txt";
    // Pictures can be asked for by script as well as by option; this one falls between the two
    // given on the command line, and all three times lie within the 1 s run.
    WriteFile(script, "0.5 screenshot " + (folder / "scripted.png") + "\n");
    const test::ProgramRun run =
        RunProgram(kProgram, {"--headless", "--seconds", "1", "--store", folder / "s.json",
                              "--size", "640x360", "--screenshot", "0:" + (folder / "first.png"),
                              "--screenshot", "0.9:" + (folder / "late.png"), "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const char* name : {"first.png", "late.png", "scripted.png"}) {
        EXPECT_EQ(PngSize(folder / name), (std::pair<int, int>{640, 360})) << name;
    }
}

TEST(Application, AScreenshotTheRunNeverReachesFailsTheRun) {
    TempFolder folder;
    const test::ProgramRun run =
        RunProgram(kProgram, {"--headless", "--seconds", "1", "--store", folder / "s.json",
                              "--screenshot", "5:" + (folder / "never.png")});
    // The arguments are valid, so the status is 1 and not the 2 of a usage error; the run ends at
    // 1 s, before the picture's 5 s.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("screenshot at 5 s"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "never.png"));
}

TEST(Application, HelpPrintsTheUsageAndSucceeds) {
    const test::ProgramRun run = RunProgram(kProgram, {"--help"});
    EXPECT_EQ(run.status, 0);
    // Help that was asked for goes to standard output, unlike the usage printed after an error.
    EXPECT_NE(run.out.find("--dump-state"), std::string::npos);
}

TEST(Application, ScriptedKeysAreAppliedAndUnansweredEventsReported) {
    TempFolder folder;
    const std::string script = folder / "input.txt";
    // Both events fall before the run's end at 2 s. The second clicks a path that is expected to
    // match nothing, which is reported by its script line but leaves the status at 0.
    WriteFile(script, "0.5 key W down\n1.0 click Canvas/Nothing Here\n");
    const test::ProgramRun run = RunProgram(kProgram, {"--headless", "--seconds", "2", "--store",
                                                       folder / "s.json", "--script", script});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("input script line 2"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("input script line 1"), std::string::npos) << "keys are answered";
}

// A desktop without a display: the game in a window says so in one line, points to --headless
// and exits with 2, before anything is written. Both ways: no display named at all, and one that
// SDL's video cannot reach.
TEST(Application, WithoutADisplayTheWindowedGameSaysSoInOneLineAndExitsTwo) {
    struct Case {
        const char* name;
        test::Environment environment;
        // The two failures have different messages, so each case shows which of the two checks
        // stopped the program.
        const char* says;
    };
    const Case cases[] = {
        {"no display named",
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}},
         "no display to open a window on"},
        {"SDL cannot reach one",
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", "x11"}},
         "cannot open a window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so a store written in one could not affect the check in the
        // next.
        test::TempFolder folder;
        const test::ProgramRun run = test::RunWithEnvironment(
            kProgram, {"--scene", "Game", "--seconds", "1", "--store", folder / "s.json"},
            c.environment);
        EXPECT_EQ(run.status, 2);
        // Exactly one line end means one finished line; unlike a bad argument, a missing display
        // must not bring the usage text with it.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "s.json"));
    }
}

}  // namespace
}  // namespace oy
