/*
 * Checks the text of the system log: the timed self-test at the start, the prefix of each channel,
 * the restart of a full text, the hidden label and the echo to standard output. Frames are run
 * until the scene clock reaches a given time, because the self-test writes its lines on a
 * schedule. Most tests that append lines let it finish first, so that the expected text is
 * kSelfTest plus their own lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dashboard/StandardLogControl.hpp"
#include "platform/GameLoop.hpp"
#include "platform/LogEcho.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ui/TextLabel.hpp"
#include "state/StateFixture.hpp"

namespace oy {
namespace {

using Log = StandardLogControl;

// Writes to the log from its own creation step, before the log's start step.
class EarlyWriter : public Script {
  public:
    // The line written here is meant to be lost: the log's start step replaces the text, and the
    // self-test below expects only the header after loading.
    void OnCreate() override {
        if (Log* log = FindScript<Log>()) log->RocketUpdate("written before the start");
    }
};

// Lines end in a line feed followed by a carriage return, so counting line feeds alone counts each
// break once.
std::size_t LineFeeds(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// A game scene with the log and its two labels, driven frame by frame.
class StandardLogControlTest : public test::StateTest {
  protected:
    void SetUp() override {
        StateTest::SetUp();
        director.Register("Game", [](Scene& scene) {
            SceneObject& object = scene.CreateObject("SystemLog");
            Log& log = object.Add<Log>();
            log.logmain = &scene.CreateObject("LogMain", &object).Add<TextLabel>();
            log.syslogtext = &scene.CreateObject("SyslogText", &object).Add<TextLabel>();
            // Created after the log, so that the log is there to be found when this script looks
            // for it.
            scene.CreateObject("Writer").Add<EarlyWriter>();
        });
        // Leaves both label references unset, for the test of a log without labels.
        director.Register("Bare", [](Scene& scene) { scene.CreateObject("SystemLog").Add<Log>(); });
    }
    void TearDown() override {
        // The echo switch is static and outlives the scene, so it is turned off here or later
        // tests would print their lines too.
        LogEcho::SetEnabled(false);
        StateTest::TearDown();
    }

    // Uses EXPECT_TRUE because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value. Take the reference anew after each load, since it points into the active
    // scene.
    Log& Load(const char* name = "Game") {
        EXPECT_TRUE(director.LoadNow(name));
        return *director.Active()->FindScript<Log>();
    }
    // The tolerance keeps a clock that rounding left just short of the target from costing one
    // more frame. If the time has already passed, no frame runs.
    void RunUntil(double seconds) {
        while (director.Active()->GetClock().Time() < seconds - 1e-9) loop.RunFrame();
    }
    // Runs the self-test to its end.
    Log& LoadAndFinishSelfTest() {
        Log& log = Load();
        // The last self-test step comes at 1.6 s, so 2.0 s leaves some margin.
        RunUntil(2.0);
        return log;
    }

    SceneDirector director;
    GameLoop loop{director};
};

// Compared character by character, so the spelling and the order of the line break both count. It
// holds eight line feeds: the header and seven lines, of which the first and last are the same.
const std::string kSelfTest =
    "Initialised \n\r"
    "Lander# Lander Controls Test OK\n\r"
    "CommandMod# CommandMod Controls Test OK\n\r"
    "Rocket# Rocket Controls Text OK\n\r"
    "StationDrone# StationDrone Comms Link OK\n\r"
    "RecoveryTeam# Recovery Team Comms OK\n\r"
    "LaunchControl# LaunchPad Team Comms OK\n\r"
    "Lander# Lander Controls Test OK\n\r";

TEST_F(StandardLogControlTest, SelfTestWritesTheHeaderThenOneLineEveryFifthOfASecond) {
    Log& log = Load();
    // The start step replaced whatever was written during creation.
    EXPECT_EQ(log.logstring, "Initialised \n\r");
    EXPECT_EQ(log.counter, 2);

    // Half-way between the steps the text holds the header and one line per step so far.
    for (int step = 0; step <= 7; ++step) {
        // Sampling midway keeps frame rounding out of the result. For step 3 the clock stands at
        // 0.7 s, after the lines of 0.2, 0.4 and 0.6 s, so with the header there are four line
        // feeds.
        RunUntil(0.1 + 0.2 * step);
        EXPECT_EQ(LineFeeds(log.logstring), static_cast<std::size_t>(step + 1))
            << "at " << director.Active()->GetClock().Time() << " s";
        EXPECT_EQ(log.logmain->Text(), log.logstring) << "the label follows within a frame";
    }
    EXPECT_EQ(log.logstring, kSelfTest);

    // The last, empty step runs at 1.6 s and schedules nothing more.
    RunUntil(1.7);
    // The rise from 2 to 9 matches the seven lines written.
    EXPECT_EQ(log.counter, 9);
    RunUntil(3.0);
    EXPECT_EQ(log.logstring, kSelfTest);
}

TEST_F(StandardLogControlTest, LinesWrittenDuringTheSelfTestAreInterleavedInOrder) {
    Log& log = Load();
    // Falls between the Lander line at 0.2 s and the CommandMod line at 0.4 s, so the message must
    // land between them.
    RunUntil(0.3);
    log.MissionControlUpdate("Target Earth");
    RunUntil(2.0);
    const std::string& text = log.logstring;
    const auto lander = text.find("Lander# Lander Controls Test OK");
    const auto mission = text.find("MissionControl# Target Earth\n\r");
    const auto commandmod = text.find("CommandMod# CommandMod Controls Test OK");
    // A failed find returns the largest possible value, which would pass the first comparison
    // below, so it is ruled out beforehand.
    ASSERT_NE(mission, std::string::npos);
    EXPECT_LT(lander, mission);
    EXPECT_LT(mission, commandmod);
    EXPECT_EQ(LineFeeds(text), 9u);
}

TEST_F(StandardLogControlTest, EveryChannelWritesItsPrefixTheMessageAndLineBreak) {
    struct Case {
        void (Log::*channel)(std::string_view);
        const char* line;
    };
    // The prefix does not always follow the method's name: RecoveryUpdate writes RecoveryTeam and
    // LaunchPadUpdate writes LaunchControl.
    const std::vector<Case> cases = {
        {&Log::LanderUpdate, "Lander# m\n\r"},
        {&Log::CommandModUpdate, "CommandMod# m\n\r"},
        {&Log::RocketUpdate, "Rocket# m\n\r"},
        {&Log::StationDroneUpdate, "StationDrone# m\n\r"},
        {&Log::RecoveryUpdate, "RecoveryTeam# m\n\r"},
        {&Log::LaunchPadUpdate, "LaunchControl# m\n\r"},
        {&Log::MissionControlUpdate, "MissionControl# m\n\r"},
    };
    for (const Case& c : cases) {
        // Reloads for each channel, so that the text is exactly the self-test plus one line.
        Log& log = LoadAndFinishSelfTest();
        (log.*c.channel)("m");
        EXPECT_EQ(log.logstring, kSelfTest + c.line);
    }
}

TEST_F(StandardLogControlTest, AnEmptyMessageLeavesThePrefixAlone) {
    Log& log = LoadAndFinishSelfTest();
    log.RocketUpdate("");
    EXPECT_EQ(log.logstring, kSelfTest + "Rocket# \n\r");
}

TEST_F(StandardLogControlTest, TextRestartsAsArchivedOnceItHoldsTwentyLines) {
    Log& log = LoadAndFinishSelfTest();
    // The header and seven self-test lines; twelve more make the header and 19 messages.
    for (int i = 0; i < 12; ++i) log.RocketUpdate("filler " + std::to_string(i));
    EXPECT_EQ(LineFeeds(log.logstring), 20u);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the opening header.
    EXPECT_EQ(log.logstring.rfind("Initialised \n\r", 0), 0u);

    // The text already holds 20 line feeds, so this append drops it all and starts over with a new
    // header and this line, two line feeds in total.
    log.CommandModUpdate("twentieth");
    EXPECT_EQ(log.logstring, "Archived \n\rCommandMod# twentieth\n\r");

    // The cycle repeats, and no append ever leaves more than 20 line feeds.
    for (int i = 0; i < 60; ++i) {
        // From two line feeds, 18 appends reach 20 and the 19th restarts the text, so 60 appends
        // pass through three restarts.
        log.LaunchPadUpdate("again");
        EXPECT_LE(LineFeeds(log.logstring), 20u);
        EXPECT_EQ(log.logstring.rfind("Archived \n\r", 0), 0u);
    }
}

TEST_F(StandardLogControlTest, LineFeedsInsideAMessageCountTowardTheLimit) {
    // Header and 17 plain messages, then the 18th: plain, or holding one line feed of its own.
    struct Case {
        const char* eighteenth;
        bool archivedOnNext;
    };
    for (const Case& c : {Case{"plain", false}, Case{"two\nlines", true}}) {
        Log& log = LoadAndFinishSelfTest();
        // Brings the count to 18. A plain eighteenth message makes it 19 and the next one 20,
        // which still fits; a message with its own line feed makes it 20 at once, so the next one
        // restarts the text.
        for (int i = 0; i < 10; ++i) log.RocketUpdate("filler");
        log.RocketUpdate(c.eighteenth);
        log.RocketUpdate("next");
        EXPECT_EQ(log.logstring.rfind("Archived \n\r", 0) == 0, c.archivedOnNext) << c.eighteenth;
        EXPECT_EQ(log.logstring.ends_with("Rocket# next\n\r"), true);
    }
}

TEST_F(StandardLogControlTest, SyslogShowsAndHidesItsLabelStartingHidden) {
    Log& log = Load();
    const Color hidden = Log::kLabelGreen.WithAlpha(0);
    const Color shown = Log::kLabelGreen.WithAlpha(1);
    EXPECT_EQ(log.syslogtext->GetColor(), hidden);
    // The flag is true while the label is hidden and false while it shows, and the integer follows
    // it as 1 and 0. Both flip on each call of Syslog.
    EXPECT_TRUE(log.syslogvisible);
    EXPECT_EQ(log.syslogvisibleint, 1);

    log.Syslog();
    EXPECT_EQ(log.syslogtext->GetColor(), shown);
    EXPECT_FALSE(log.syslogvisible);
    EXPECT_EQ(log.syslogvisibleint, 0);

    log.Syslog();
    EXPECT_EQ(log.syslogtext->GetColor(), hidden);
    EXPECT_TRUE(log.syslogvisible);
    EXPECT_EQ(log.syslogvisibleint, 1);
}

TEST_F(StandardLogControlTest, EveryAppendedLineIsEchoedWhenTheLogOptionIsOn) {
    Log& log = LoadAndFinishSelfTest();
    // Switched on only after the self-test, whose lines would otherwise be echoed as well.
    LogEcho::SetEnabled(true);
    testing::internal::CaptureStdout();
    log.LaunchPadUpdate("T minus 10");
    log.RecoveryUpdate("");
    const std::string out = testing::internal::GetCapturedStdout();
    // The echo ends each line with a line feed alone, without the carriage return kept in the
    // log's text.
    EXPECT_EQ(out, "LaunchControl# T minus 10\nRecoveryTeam# \n");
}

TEST_F(StandardLogControlTest, WithoutItsLabelsTheLogKeepsItsText) {
    Log& log = Load("Bare");
    RunUntil(2.0);
    log.Syslog();
    EXPECT_FALSE(log.syslogvisible) << "the Syslog button still toggles";
    // Toggling twice without a label must leave the text as the self-test wrote it.
    log.Syslog();
    EXPECT_EQ(log.logstring, kSelfTest);
}

}  // namespace
}  // namespace oy
