/*
 * Pins down the input script text format and its playback. ParseInputScript turns text into events
 * or into one error naming the source and line, FormatInputEvent writes an event back as text, and
 * LoadInputScript does the parsing from a file with its own read errors and size limit.
 * InputScriptPlayer then takes a list of events and hands out those that are due as the caller's
 * clock moves on. The tests follow that path: parse, format, round trip, load, play.
 */
#include "platform/InputScript.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace oy {
namespace {

std::string Describe(const InputEvent& e) {
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart, so comparing descriptions
    // is as strict as comparing the numbers. With the stream's default of six, 0.1 + 0.2 and 0.3
    // would print alike.
    out.precision(17);
    out << "{time=" << e.time << " action=" << static_cast<int>(e.action) << " target='" << e.target
        << "' value=" << e.value << " line=" << e.line << "}";
    return out.str();
}

std::string Describe(const std::vector<InputEvent>& events) {
    std::string text;
    for (const InputEvent& e : events) text += Describe(e) + "\n";
    return text;
}

TEST(InputScript, ParsesAGoodScriptIntoItsEvents) {
    const std::string script =
        "# launch and fly\r\n"
        "\r\n"
        "0 click Canvas/Main Menu/Play\r\n"
        "  0.5\tpress   Canvas/Launch Panel/GO  \r\n"
        "0.5 release Canvas/Launch Panel/GO\r\n"
        "   # an indented comment\n"
        "1.25 key W down\n"
        "1.25 key w up\n"
        "2 key Escape down\n"
        "2 key F11 up\n"
        "3 slider Canvas/Settings Panel/Master Volume 0.75\n"
        "3 slider Canvas/Throttle -2.5\n"
        "4.5 screenshot shots/after launch.png\n"
        "\n"
        "1e1 key S down";  // last line without a line feed
    const InputScriptParse parse = ParseInputScript(script, "good.txt");
    ASSERT_TRUE(parse.ok) << parse.error;
    EXPECT_EQ(parse.error, "");
    const std::vector<InputEvent> expected = {
        {0.0, InputAction::Click, "Canvas/Main Menu/Play", 0, 3},
        {0.5, InputAction::Press, "Canvas/Launch Panel/GO", 0, 4},
        {0.5, InputAction::Release, "Canvas/Launch Panel/GO", 0, 5},
        {1.25, InputAction::KeyDown, "W", 0, 7},
        {1.25, InputAction::KeyUp, "W", 0, 8},
        {2.0, InputAction::KeyDown, "Escape", 0, 9},
        {2.0, InputAction::KeyUp, "F11", 0, 10},
        {3.0, InputAction::Slider, "Canvas/Settings Panel/Master Volume", 0.75f, 11},
        {3.0, InputAction::Slider, "Canvas/Throttle", -2.5f, 12},
        {4.5, InputAction::Screenshot, "shots/after launch.png", 0, 13},
        {10.0, InputAction::KeyDown, "S", 0, 15},
    };
    // One text per list lets a failure show both lists whole, and a missing or extra event fails
    // as well.
    EXPECT_EQ(Describe(parse.events), Describe(expected));
}

TEST(InputScript, EmptyAndCommentOnlyScriptsHaveNoEvents) {
    // A script without events is a success, so a caller can't take an empty list as the sign of an
    // error.
    for (const std::string script : {"", "\n\n", "# nothing yet\r\n   \t\n"}) {
        const InputScriptParse parse = ParseInputScript(script, "empty.txt");
        EXPECT_TRUE(parse.ok) << parse.error;
        EXPECT_TRUE(parse.events.empty());
    }
}

TEST(InputScript, MalformedLinesReportTheFirstBadLineAndWhy) {
    struct Case {
        std::string script;
        // Counted from 1, as it must appear after "script.txt:" in the message.
        int line;
        // Looked for anywhere in the message, so a case may give the part that matters to it and
        // leave out the rest.
        std::string fragment;
    };
    // Put before most cases so that the bad line is the second one. It also gives the parser a
    // valid event before the error, which the empty list expected below shows is not handed out.
    const std::string good = "0 click Canvas/Play\n";
    // Paths may hold spaces, so a slider's last word is read as its value: "Canvas/Master Volume"
    // fails on 'Volume', not on a missing number. A slider refuses 1e39 because a float ends near
    // 3.4e38, while a time is a double and takes 1e999 to overflow. The length 10 given with the
    // NUL case keeps the text behind the NUL; without it the string would end at "1 pr".
    const std::vector<Case> cases = {
        {good + "1 prss Canvas/GO", 2,
         "unknown action 'prss' (expected press, release, click, key, slider or screenshot)"},
        {good + "1 PRESS Canvas/GO", 2, "unknown action 'PRESS'"},
        {"abc press Canvas/GO", 1, "bad time 'abc'"},
        {good + "-1 press Canvas/GO", 2, "bad time '-1'"},
        {good + "nan press Canvas/GO", 2, "bad time 'nan'"},
        {good + "inf press Canvas/GO", 2, "bad time 'inf'"},
        {good + "1e999 press Canvas/GO", 2, "bad time '1e999'"},
        {good + "1.5s press Canvas/GO", 2, "bad time '1.5s'"},
        {good + "3 press A\n2 press B", 3, "time 2 is before time 3 on line 2"},
        {good + "2", 2, "missing action"},
        {good + "1 press", 2, "press needs a scene path"},
        {good + "1 release  \t", 2, "release needs a scene path"},
        {good + "1 click", 2, "click needs a scene path"},
        {good + "1 key", 2, "key needs a key name (W, X, A, D, Q, E, S, Escape or F11)"},
        {good + "1 key Z down", 2, "unknown key 'Z'"},
        {good + "1 key escape down", 2, "unknown key 'escape'"},
        {good + "1 key WW down", 2, "unknown key 'WW'"},
        {good + "1 key W", 2, "key W needs down or up"},
        {good + "1 key W sideways", 2, "key W takes down or up, not 'sideways'"},
        {good + "1 key W down now", 2, "unexpected 'now' after 'key W down'"},
        {good + "1 slider", 2, "slider needs a scene path and a value"},
        {good + "1 slider 0.5", 2, "slider needs a scene path and then a value, got only '0.5'"},
        {good + "1 slider Canvas/Master Volume", 2, "slider value 'Volume' is not a finite number"},
        {good + "1 slider Canvas/Volume inf", 2, "slider value 'inf' is not a finite number"},
        {good + "1 slider Canvas/Volume nan", 2, "slider value 'nan' is not a finite number"},
        {good + "1 slider Canvas/Volume 1e39", 2, "slider value '1e39' is not a finite number"},
        {good + "1 screenshot", 2, "screenshot needs a file name ending in .png"},
        {good + "1 screenshot shot.jpg", 2, "screenshot file 'shot.jpg' must end in .png"},
        {good + "1 screenshot .png", 2, "screenshot file '.png' must end in .png"},
        // Comments, blank lines and CRLF endings count as lines.
        {"# intro\r\n\r\n0 press A\r\n0 prss B\r\n", 4, "unknown action 'prss'"},
        // Only the first error is reported.
        {good + "1 bogus A\n0 bogus B\nx", 2, "unknown action 'bogus'"},
        // Quoted text is escaped: a NUL does not end the message, a control code is shown.
        {good + std::string("1 pr\0ess A", 10), 2, "unknown action 'pr\\0ess' (expected press"},
        {good + "1 key W down \x1b[2J", 2, "unexpected '\\x1b[2J' after 'key W down'"},
    };
    for (const Case& c : cases) {
        const InputScriptParse parse = ParseInputScript(c.script, "script.txt");
        EXPECT_FALSE(parse.ok) << c.script;
        EXPECT_TRUE(parse.events.empty()) << c.script;
        const std::string prefix = "script.txt:" + std::to_string(c.line) + ": ";
        EXPECT_TRUE(parse.error.starts_with(prefix))
            << c.script << "\n-> '" << parse.error << "', expected it to start '" << prefix << "'";
        EXPECT_NE(parse.error.find(c.fragment), std::string::npos)
            << c.script << "\n-> '" << parse.error << "', expected '" << c.fragment << "'";
        // The message stays on one line although most of these scripts hold line feeds themselves.
        EXPECT_EQ(parse.error.find('\n'), std::string::npos) << c.script;
    }
}

TEST(InputScript, FormatWritesTheScriptFormat) {
    // The event's line number is not written, nor is a value for anything but a slider. Numbers
    // take a short form, 0.1 and not 0.10000000000000001.
    EXPECT_EQ(FormatInputEvent({1.5, InputAction::KeyUp, "Escape", 0, 0}), "1.5 key Escape up");
    EXPECT_EQ(FormatInputEvent({0, InputAction::KeyDown, "W", 0, 0}), "0 key W down");
    EXPECT_EQ(FormatInputEvent({2, InputAction::Slider, "Canvas/Master Volume", 0.25f, 0}),
              "2 slider Canvas/Master Volume 0.25");
    EXPECT_EQ(FormatInputEvent({0.1, InputAction::Press, "Canvas/Launch Panel/GO", 0, 0}),
              "0.1 press Canvas/Launch Panel/GO");
}

TEST(InputScript, FormattedEventsParseBackToTheSameEvents) {
    // Numbers that a rounded text would change: 0.1 + 0.2 is 0.30000000000000004 as a double, and
    // cut to fifteen digits it would come back as 0.3. The times must not step back from one event
    // to the next, or the parser would refuse the script.
    const std::vector<InputEvent> events = {
        {0.0, InputAction::Click, "Canvas/Main Menu/Play", 0, 1},
        {0.1 + 0.2, InputAction::KeyDown, "W", 0, 2},
        {1.0 / 3.0, InputAction::Press, "Canvas/Launch Panel/GO", 0, 3},
        {1.0 / 3.0, InputAction::Release, "Canvas/Launch Panel/GO", 0, 4},
        {123456.78901234567, InputAction::KeyUp, "F11", 0, 5},
        {123456.78901234567, InputAction::Slider, "Canvas/Panel 2/Slider 3", 0.3f, 6},
        {2e5, InputAction::Slider, "Canvas/Throttle", -1.0f / 3.0f, 7},
        {2e5, InputAction::Slider, "Canvas/Tiny", 1e-30f, 8},
        {1e300, InputAction::Screenshot, "out/frame 1.png", 0, 9},
    };
    std::string script;
    for (const InputEvent& event : events) script += FormatInputEvent(event) + "\n";
    const InputScriptParse parse = ParseInputScript(script, "recorded.txt");
    ASSERT_TRUE(parse.ok) << parse.error << "\n" << script;
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(parse.events.size(), events.size()) << script;
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Exact comparison: a replay must press at the very same simulated time.
        EXPECT_EQ(parse.events[i].time, events[i].time) << script;
        EXPECT_EQ(parse.events[i].action, events[i].action) << script;
        EXPECT_EQ(parse.events[i].target, events[i].target) << script;
        EXPECT_EQ(parse.events[i].value, events[i].value) << script;
    }
}

// Gives each test an empty temporary folder of its own and removes it afterwards, so no test sees
// the files of another.
class InputScriptFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps parallel test runs of other builds out of this folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("oy_input_script_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder under the same process id and
        // test name.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        // Binary mode keeps "\r\n" and the byte count as given, which the size limit test needs.
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test loads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    std::filesystem::path folder_;
};

TEST_F(InputScriptFile, LoadReadsTheFile) {
    const std::string path = Write("run.txt", "# run\r\n0.5 press Canvas/Launch Panel/GO\r\n");
    const InputScriptParse parse = LoadInputScript(path);
    ASSERT_TRUE(parse.ok) << parse.error;
    ASSERT_EQ(parse.events.size(), 1u);
    EXPECT_EQ(parse.events[0].target, "Canvas/Launch Panel/GO");
    EXPECT_EQ(parse.events[0].line, 2);
}

TEST_F(InputScriptFile, LoadErrorsNameThePath) {
    const std::string bad = Write("bad.txt", "0 press A\n1 key W\n");
    // The full path stands where ParseInputScript puts the name it was given, followed by the same
    // line number and reason.
    EXPECT_EQ(LoadInputScript(bad).error, bad + ":2: key W needs down or up");

    const std::string missing = (folder_ / "missing.txt").string();
    const InputScriptParse notThere = LoadInputScript(missing);
    EXPECT_FALSE(notThere.ok);
    EXPECT_TRUE(notThere.error.starts_with(missing + ": cannot read the input script"))
        << notThere.error;

    // A folder differs from a missing file: it exists, and on Linux opening it can succeed so that
    // just the reading fails. Both must end in the same error.
    const InputScriptParse folder = LoadInputScript(folder_.string());
    EXPECT_FALSE(folder.ok);
    EXPECT_TRUE(folder.error.starts_with(folder_.string() + ": cannot read the input script"))
        << folder.error;
}

TEST_F(InputScriptFile, LoadRefusesAScriptLargerThanTheLimit) {
    const std::string line = "0 key W down\n";
    // Exactly at the limit: the event line takes 13 bytes and spaces fill the rest. The spaces
    // form a last, blank line, so the one event is all that comes out.
    const std::string atLimit =
        Write("limit.txt", line + std::string(kMaxInputScriptBytes - line.size(), ' '));
    const InputScriptParse read = LoadInputScript(atLimit);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.events.size(), 1u);

    // The padding alone fills the limit here, so the event line puts the file 13 bytes over it.
    const std::string over = Write("over.txt", line + std::string(kMaxInputScriptBytes, ' '));
    const InputScriptParse refused = LoadInputScript(over);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, over +
                                 ": cannot read the input script (it is larger than 16 MiB, "
                                 "more than an input script may hold)");
}

// Reduces events to their targets, which the player tests use as names to tell the events apart.
// The strings are copied, so the result doesn't depend on how long the span stays valid.
std::vector<std::string> Targets(std::span<const InputEvent> events) {
    std::vector<std::string> targets;
    for (const InputEvent& e : events) targets.push_back(e.target);
    return targets;
}

TEST(InputScriptPlayer, TakeDueHandsOutEachEventOnceInOrder) {
    // Three events share the time 0.5, so a single call has to hand out several and keep them in
    // the order given.
    InputScriptPlayer player({{0.0, InputAction::Click, "a", 0, 1},
                              {0.5, InputAction::Press, "b1", 0, 2},
                              {0.5, InputAction::Release, "b2", 0, 3},
                              {0.5, InputAction::Click, "b3", 0, 4},
                              {1.0, InputAction::Press, "c", 0, 5},
                              {2.0, InputAction::Press, "d", 0, 6}});
    using V = std::vector<std::string>;
    EXPECT_FALSE(player.Finished());
    EXPECT_EQ(Targets(player.TakeDue(0.0)), V({"a"}));
    // Asking again at the same time gives nothing, because a call moves past what it has handed
    // out.
    EXPECT_EQ(Targets(player.TakeDue(0.0)), V());
    EXPECT_EQ(Targets(player.TakeDue(0.49)), V());
    EXPECT_EQ(Targets(player.TakeDue(0.5)), V({"b1", "b2", "b3"}));
    // Just short of 1.0 by rounding of summed frame steps still counts; a microsecond does not.
    EXPECT_EQ(Targets(player.TakeDue(1.0 - 1e-6)), V());
    EXPECT_EQ(Targets(player.TakeDue(1.0 - 1e-12)), V({"c"}));
    EXPECT_FALSE(player.Finished());
    // The clock may jump: at 5.0 the event of 2.0 is long overdue, and it is still handed out, not
    // dropped.
    EXPECT_EQ(Targets(player.TakeDue(5.0)), V({"d"}));
    // Turns true when the last event has been taken; at the check before, "d" was still waiting.
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(Targets(player.TakeDue(6.0)), V());
}

TEST(InputScriptPlayer, FrameStepsReachEveryEventOnItsFrame) {
    // Events on frame boundaries of a 30 Hz loop, reached by summing 1/30 as the loop does.
    InputScriptPlayer player(
        {{1.0, InputAction::Press, "one", 0, 1}, {2.0, InputAction::Press, "two", 0, 2}});
    double now = 0;
    std::vector<int> frames;
    // Ninety steps make three seconds. The sum of thirty steps may fall a rounding error short of
    // 1.0, and without some tolerance in TakeDue the first event could slip to frame 31.
    for (int frame = 1; frame <= 90; ++frame) {
        now += 1.0 / 30.0;
        if (!player.TakeDue(now).empty()) frames.push_back(frame);
    }
    // The exact list also shows that neither event was handed out on a second frame.
    EXPECT_EQ(frames, std::vector<int>({30, 60}));
    EXPECT_TRUE(player.Finished());
}

TEST(InputScriptPlayer, UnorderedEventsPlayByTimeKeepingOrderOfEqualTimes) {
    // Enough events that a sort which is not stable would shuffle the equal times.
    std::vector<InputEvent> events;
    std::vector<std::string> early;
    std::vector<std::string> late;
    for (int i = 0; i < 64; ++i) {
        // Every third event is early, from 0 to 63, which gives 22 early and 42 late ones mixed
        // through the list.
        const bool isLate = i % 3 != 0;
        const std::string name = (isLate ? "late " : "early ") + std::to_string(i);
        events.push_back({isLate ? 2.0 : 1.0, InputAction::Press, name, 0, 0});
        (isLate ? late : early).push_back(name);
    }
    // The times go in as 1.0, 2.0, 2.0, 1.0 and so on, so the player has to order them itself. The
    // two name lists keep the order of insertion, which is what equal times must come out in.
    InputScriptPlayer player(events);
    EXPECT_EQ(Targets(player.TakeDue(1.0)), early);
    EXPECT_EQ(Targets(player.TakeDue(2.0)), late);
}

TEST(InputScriptPlayer, EmptyPlayerIsFinished) {
    InputScriptPlayer player({});
    // With nothing to play, this holds before the first TakeDue.
    EXPECT_TRUE(player.Finished());
    EXPECT_TRUE(player.TakeDue(100.0).empty());
}

}  // namespace
}  // namespace oy
