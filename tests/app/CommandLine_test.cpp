/*
 * Checks the command line parser and the usage text directly, without starting the program. Tables
 * pair argument lists with the options or the error expected from ParseCommandLine. Options are
 * compared as the text Describe makes of them, so a mismatch prints readably, but a field that
 * Describe leaves out is not compared at all. The last test ties the usage text to the parser, so
 * an option added to one has to appear in the other and in the expected set.
 */
#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace oy {
namespace {

using Args = std::vector<std::string>;

// Turns the options into one line of text that serves as both the comparison and the failure
// message. A new option must be added here, or the tables would pass whatever value it got.
std::string Describe(const CommandLineOptions& o) {
    std::ostringstream out;
    // Optional numbers print "none" when unset, which keeps an explicit 0 apart from an absent
    // option: "--seconds 0" gives 0.000000. to_string keeps six decimals, so smaller differences
    // in seconds would not show.
    out << "headless=" << o.headless << " scene='" << o.scene
        << "' seconds=" << (o.seconds ? std::to_string(*o.seconds) : "none") << " store='"
        << o.storePath << "' log=" << o.printLog << " script='" << o.scriptPath << "' dump='"
        << o.dumpStatePath << "' seed=" << (o.seed ? std::to_string(*o.seed) : "none")
        << " help=" << o.showHelp << " record='" << o.recordPath << "' size=" << o.width << "x"
        << o.height << " list=" << o.listControls << " autoplay=" << o.autoplay
        << " games=" << (o.games ? std::to_string(*o.games) : "none")
        << " untilGameover=" << o.untilGameover
        << " untilStage=" << (o.untilStage ? std::to_string(*o.untilStage) : "none") << " shots=";
    // Screenshots are written in the order stored, so the comparison covers their order as well as
    // their times and files.
    for (const auto& shot : o.screenshots) out << shot.time << ":" << shot.file << ";";
    return out.str();
}

// Brackets make empty arguments and inner spaces visible in a failure: "--script" followed by an
// empty value prints as [--script] [].
std::string Join(const Args& args) {
    std::string text;
    for (const std::string& arg : args) text += "[" + arg + "] ";
    return text;
}

// Starts from the default options and lets the case change some, so each expectation also says
// that the options it does not mention keep their defaults.
CommandLineOptions With(auto change) {
    CommandLineOptions options;
    change(options);
    return options;
}

TEST(CommandLine, GoodCommandLinesGiveTheirOptions) {
    struct Case {
        Args args;
        CommandLineOptions expected;
    };
    // The first case, with no arguments at all, must succeed and give the plain defaults.
    const std::vector<Case> cases = {
        {{}, {}},
        {{"--headless"}, With([](auto& o) { o.headless = true; })},
        {{"--headless", "--scene", "Game", "--seconds", "12.5", "--store", "/tmp/s.json", "--log",
          "--script", "run.txt", "--dump-state", "out.json", "--seed", "42"},
         With([](auto& o) {
             o.headless = true;
             o.scene = "Game";
             o.seconds = 12.5;
             o.storePath = "/tmp/s.json";
             o.printLog = true;
             o.scriptPath = "run.txt";
             o.dumpStatePath = "out.json";
             o.seed = 42u;
         })},
        {{"--seed", "4294967295", "--seconds", "0"}, With([](auto& o) {
             // The largest seed accepted is 2^32 - 1, and zero seconds is a valid length that must
             // be stored as a set value, not treated as absent.
             o.seed = 4294967295u;
             o.seconds = 0.0;
         })},
        {{"--seed=0", "--seconds=1e3"}, With([](auto& o) {
             // Seconds may be written with an exponent, 1e3 being 1000, and a seed of 0 counts as
             // given.
             o.seed = 0u;
             o.seconds = 1000.0;
         })},
        {{"--seed", "007"}, With([](auto& o) { o.seed = 7u; })},
        // Values keep spaces, '=' and a single leading '-': only "--" reads as a next option.
        {{"--script", "my runs/launch one.txt"},
         With([](auto& o) { o.scriptPath = "my runs/launch one.txt"; })},
        {{"--scene=Odd=Name"}, With([](auto& o) { o.scene = "Odd=Name"; })},
        {{"--store", "-dash.json"}, With([](auto& o) { o.storePath = "-dash.json"; })},
        {{"-h"}, With([](auto& o) { o.showHelp = true; })},
        // Screenshots may be asked for several frames; file names may hold colons.
        {{"--screenshot", "0:pad.png", "--screenshot=12.5:/tmp/a:b.png"}, With([](auto& o) {
             // The time ends at the first colon and the rest is the file: "12.5:/tmp/a:b.png"
             // splits into 12.5 and "/tmp/a:b.png". Repeating this option adds a picture, where
             // other options refuse to be given twice.
             o.screenshots = {{0, "pad.png"}, {12.5, "/tmp/a:b.png"}};
         })},
        {{"--size", "2400x1080", "--record", "run.txt", "--list-controls"}, With([](auto& o) {
             o.width = 2400;
             o.height = 1080;
             o.recordPath = "run.txt";
             o.listControls = true;
         })},
        // Unattended runs: the game's stages 1 to 5 and 13, any number of games from one.
        {{"--headless", "--autoplay", "--until-stage", "4", "--seconds", "3000"}, With([](auto& o) {
             // A stage to stop at and a limit in seconds may be given together.
             o.headless = true;
             o.autoplay = true;
             o.untilStage = 4;
             o.seconds = 3000.0;
         })},
        {{"--autoplay", "--games=3", "--until-stage=13"}, With([](auto& o) {
             o.autoplay = true;
             o.games = 3;
             o.untilStage = 13;
         })},
        {{"--autoplay", "--games", "1", "--until-gameover"}, With([](auto& o) {
             o.autoplay = true;
             o.games = 1;
             o.untilGameover = true;
         })},
        // A stop without autoplay: a scripted run of the game scene.
        {{"--scene", "Game", "--until-stage", "1", "--script", "build.txt"}, With([](auto& o) {
             o.scene = "Game";
             o.untilStage = 1;
             o.scriptPath = "build.txt";
         })},
        {{"--scene", "Training", "--help"}, With([](auto& o) {
             // Help does not cut the parsing short or discard the other options; the scene given
             // before it is still kept.
             o.scene = "Training";
             o.showHelp = true;
         })},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseCommandLine(c.args);
        EXPECT_TRUE(result.ok) << Join(c.args) << "-> " << result.error;
        // Success must leave the error empty, so a caller cannot meet a message beside a good
        // result.
        EXPECT_EQ(result.error, "") << Join(c.args);
        EXPECT_EQ(Describe(result.options), Describe(c.expected)) << Join(c.args);
    }
}

TEST(CommandLine, BadCommandLinesGiveOneLineNamingTheProblem) {
    struct Case {
        Args args;
        // Part of the expected error. Where a message has been spelled out for one case, later
        // cases for the same option may check just the echoed value, such as "not '6'".
        std::string fragment;
    };
    // Many cases sit just past a limit: 1000001 games is one over the maximum, seed 4294967296 is
    // 2^32, and stages 6 and 12 are the ends of the gap between 5 and 13. Others overflow the
    // number type itself, as 1e999 does a double. Text after a number, a leading space and
    // hexadecimal are refused instead of being read in part. An option name where a value belongs
    // counts as a missing value, so "--scene --headless" does not ask for a scene called
    // "--headless". The short and long forms of help count as one option when repeats are looked
    // for.
    const std::vector<Case> cases = {
        {{"--frob"}, "unknown option '--frob'"},
        {{"--frob=3"}, "unknown option '--frob'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--Headless"}, "unknown option '--Headless'"},
        {{"--autoplay=on"}, "--autoplay takes no value, not 'on'"},
        {{"--autoplay", "--autoplay"}, "--autoplay is given twice"},
        {{"--games", "0", "--autoplay"}, "--games takes a number of games from 1 to 1000000"},
        {{"--autoplay", "--games", "-2"}, "not '-2'"},
        {{"--autoplay", "--games", "2.5"}, "not '2.5'"},
        {{"--autoplay", "--games", "1000001"}, "not '1000001'"},
        {{"--autoplay", "--games", "99999999999"}, "not '99999999999'"},
        {{"--autoplay", "--games"}, "--games needs a value (a number of games)"},
        {{"--until-stage", "0"}, "--until-stage takes a build stage, 1 to 5 or 13, not '0'"},
        {{"--until-stage", "6"}, "not '6'"},
        {{"--until-stage", "12"}, "not '12'"},
        {{"--until-stage", "14"}, "not '14'"},
        {{"--until-stage", "four"}, "not 'four'"},
        {{"--until-stage="}, "--until-stage needs a value (a build stage)"},
        {{"--until-gameover=1"}, "--until-gameover takes no value"},
        // Options that only make sense together.
        {{"--games", "2"}, "--games needs --autoplay"},
        {{"--games", "2", "--until-stage", "4"}, "--games needs --autoplay"},
        {{"--until-gameover", "--until-stage", "4"},
         "--until-gameover and --until-stage stop the run differently; give one of them"},
        {{"--autoplay", "--scene", "Game"},
         "--autoplay starts at \"Main\" and switches its autoplay on; leave out --scene 'Game'"},
        {{"--scene=Main", "--autoplay"}, "leave out --scene 'Main'"},
        {{"--scene"}, "--scene needs a value (a scene name)"},
        {{"--scene="}, "--scene needs a value (a scene name)"},
        {{"--scene", "--headless"}, "--scene needs a value (a scene name)"},
        {{"--store"}, "--store needs a value"},
        {{"--script", ""}, "--script needs a value"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", ""}, "--seconds needs a value"},
        {{"--seconds", "abc"}, "--seconds takes a number of seconds >= 0, not 'abc'"},
        {{"--seconds", "-1"}, "--seconds takes a number of seconds >= 0, not '-1'"},
        {{"--seconds=-0.5"}, "--seconds takes a number of seconds >= 0, not '-0.5'"},
        {{"--seconds", "nan"}, "not 'nan'"},
        {{"--seconds", "inf"}, "not 'inf'"},
        {{"--seconds", "1e999"}, "not '1e999'"},
        {{"--seconds", "5s"}, "not '5s'"},
        {{"--seconds", " 5"}, "not ' 5'"},
        {{"--seconds", "0x10"}, "not '0x10'"},
        {{"--seed", "-1"}, "--seed takes a whole number from 0 to 4294967295, not '-1'"},
        {{"--seed", "4294967296"}, "not '4294967296'"},
        {{"--seed", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--seed", "12abc"}, "not '12abc'"},
        {{"--seed", "+5"}, "not '+5'"},
        {{"--seed", "0x10"}, "not '0x10'"},
        {{"--seed", "1.0"}, "not '1.0'"},
        {{"--seed="}, "--seed needs a value"},
        {{"--dump-state", "state.txt"}, "--dump-state takes a file name ending in .json"},
        {{"--dump-state", ".json"}, "not '.json'"},
        {{"--headless=yes"}, "--headless takes no value, not 'yes'"},
        {{"--log="}, "--log takes no value"},
        {{"Game"}, "unexpected argument 'Game'"},
        {{"--headless", "extra"}, "unexpected argument 'extra'"},
        {{"--seconds", "5", "10"}, "unexpected argument '10'"},
        {{"-"}, "unexpected argument '-'"},
        {{""}, "unexpected argument ''"},
        {{"--seed", "1", "--seed=2"}, "--seed is given twice"},
        {{"--log", "--headless", "--log"}, "--log is given twice"},
        {{"--scene=Game", "--scene", "Game"}, "--scene is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--screenshot", "pad.png"}, "--screenshot takes TIME:FILE.png"},
        {{"--screenshot", "1:pad.jpg"}, "not '1:pad.jpg'"},
        {{"--screenshot", "-1:pad.png"}, "not '-1:pad.png'"},
        {{"--screenshot", "x:pad.png"}, "not 'x:pad.png'"},
        {{"--screenshot", "2:.png"}, "not '2:.png'"},
        {{"--size", "1280"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "1280x"}, "not '1280x'"},
        {{"--size", "10x10"}, "not '10x10'"},
        {{"--size", "99999x720"}, "not '99999x720'"},
        {{"--size", "-1280x720"}, "not '-1280x720'"},
        {{"--size", "1280x720", "--size", "800x600"}, "--size is given twice"},
        {{"--list-controls=yes"}, "--list-controls takes no value"},
        // What was typed is shown escaped, on one line.
        {{"--frob\nbar"}, "unknown option '--frob\\nbar'"},
        {{"--seconds", "1\x7f"}, "not '1\\x7f'"},
        {{"it's"}, "unexpected argument 'it\\'s'"},
    };
    for (const Case& c : cases) {
        const CommandLineResult result = ParseCommandLine(c.args);
        EXPECT_FALSE(result.ok) << Join(c.args);
        // A search, not an equality, so a message may say more than the fragment; the failure text
        // prints both.
        EXPECT_NE(result.error.find(c.fragment), std::string::npos)
            << Join(c.args) << "-> '" << result.error << "', expected '" << c.fragment << "'";
        // A line end typed in an argument has to be shown as a backslash and an n, so that the
        // message stays on one line whatever was typed.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << Join(c.args);
    }
}

TEST(CommandLine, EqualsFormGivesTheSameOptionsAsSeparateValue) {
    // Each option here must be valid alone with its value, which is why --games, refused without
    // --autoplay, is absent. Each value must also differ from the default, because of the last
    // check in the loop.
    const std::vector<std::pair<std::string, std::string>> valued = {
        {"--scene", "Training"},     {"--seconds", "0.25"},      {"--store", "/tmp/a b.json"},
        {"--script", "inputs.txt"},  {"--dump-state", "s.json"}, {"--seed", "123"},
        {"--screenshot", "3:a.png"}, {"--size", "800x600"},      {"--record", "r.txt"},
        {"--until-stage", "4"},
    };
    for (const auto& [option, value] : valued) {
        // For "--seconds" and "0.25" this parses two arguments, and the next line parses the
        // single argument "--seconds=0.25".
        const CommandLineResult separate = ParseCommandLine({option, value});
        const CommandLineResult joined = ParseCommandLine({option + "=" + value});
        // Both must parse before they are compared, since two failures could leave equal options
        // behind and look like agreement.
        ASSERT_TRUE(separate.ok) << option << ": " << separate.error;
        ASSERT_TRUE(joined.ok) << option << ": " << joined.error;
        EXPECT_EQ(Describe(joined.options), Describe(separate.options)) << option;
        // Guards against both forms being accepted and then ignored: they would agree with each
        // other and still equal the defaults.
        EXPECT_NE(Describe(joined.options), Describe(CommandLineOptions{})) << option;
    }
}

TEST(CommandLine, UsageListsEveryAcceptedOptionAndNoOther) {
    const std::string usage = UsageText();
    std::set<std::string> listed;
    std::istringstream lines(usage);
    std::string line;
    while (std::getline(lines, line)) {
        // Keeps the usage readable in a terminal 100 columns wide.
        EXPECT_LE(line.size(), 100u) << line;
        std::istringstream words(line);
        std::string word;
        while (words >> word) {
            // A comma between two spellings belongs to the list, not to the option, so "-h," is
            // stored as "-h". Words read with >> are not empty, so back() has a character to look
            // at.
            if (word.back() == ',') word.pop_back();
            // Any word that starts with a dash and is longer than one character counts as an
            // option, in the descriptions too; the set merges repeats. Usage text that wrote an
            // option joined to its value, or with other punctuation behind it, would be listed as
            // a different word and fail the comparison.
            if (word.size() > 1 && word[0] == '-') listed.insert(word);
        }
    }
    const std::set<std::string> expected = {
        "--headless",   "--scene",          "--seconds",    "--store", "--log",
        "--script",     "--record",         "--screenshot", "--size",  "--list-controls",
        "--dump-state", "--seed",           "--help",       "-h",      "--autoplay",
        "--games",      "--until-gameover", "--until-stage"};
    // Comparing whole sets catches both an option missing from the usage and one listed there that
    // is not expected.
    EXPECT_EQ(listed, expected) << usage;
    for (const std::string& option : listed) {
        // Each option is parsed alone, so some fail for want of a value or a partner, as --scene
        // and --games do. That is acceptable here; what must not appear is the complaint that the
        // option is unknown.
        const CommandLineResult result = ParseCommandLine({option});
        EXPECT_EQ(result.error.find("unknown option"), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace oy
