/*
 * Reads the program's options from one table, which both the parser and the usage text walk, so an
 * option added there is accepted and documented together. For each argument ParseCommandLine finds
 * the table row, works out whether a value belongs to it, and calls the row's apply function,
 * which checks the text and stores it in the options or returns an error line. The first error
 * ends parsing. Rules that involve several options are checked once at the end, when the order in
 * which they were given no longer matters.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/NumberText.hpp"
#include "platform/QuotedText.hpp"

namespace oy {

namespace {

// Stores a checked value in the options; returns a one-line error, or an empty string.
using Apply = std::string (*)(std::string_view name, std::string_view value,
                              CommandLineOptions& options);

// One row of the table. A non-empty valueHint is what makes an option take a value; usageArg only
// affects the usage text, so the two have to be filled in together. The views point at string
// literals, which last as long as the program.
struct OptionInfo {
    std::string_view name;
    std::string_view alias;      // a second spelling, or empty
    std::string_view valueHint;  // what the value is, for "needs a value (...)"; empty: a flag
    std::string_view usageArg;   // the value as the usage text shows it
    std::string_view description;
    Apply apply;
    bool repeatable = false;  // may be given more than once (--screenshot)
};

// std::from_chars reads a leading minus for signed types and stops quietly at the first character
// it can't use; requiring digits throughout refuses "-5", "+5" and "12a" alike. Empty text is not
// a number.
bool IsDecimalDigits(std::string_view text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string ApplySeconds(std::string_view name, std::string_view value,
                         CommandLineOptions& options) {
    double seconds = 0;
    // "inf" and "nan" are read but not finite, "1e999" is out of range; a leading '-' is
    // refused even for "-0" so that every accepted text reads as a time.
    if (value.empty() || value.front() == '-' || !ParseDecimal(value, seconds) ||
        !std::isfinite(seconds)) {
        return std::string(name) + " takes a number of seconds >= 0, not " + Quoted(value);
    }
    options.seconds = seconds;
    return {};
}

std::string ApplySeed(std::string_view name, std::string_view value, CommandLineOptions& options) {
    std::uint32_t seed = 0;
    const char* end = value.data() + value.size();
    const auto [ptr, ec] = std::from_chars(value.data(), end, seed);
    if (!IsDecimalDigits(value) || ec != std::errc() || ptr != end) {
        return std::string(name) + " takes a whole number from 0 to 4294967295, not " +
               Quoted(value);
    }
    options.seed = seed;
    return {};
}

std::string ApplyDumpState(std::string_view name, std::string_view value,
                           CommandLineOptions& options) {
    constexpr std::string_view kSuffix = ".json";
    if (value.size() <= kSuffix.size() || !value.ends_with(kSuffix)) {
        return std::string(name) + " takes a file name ending in .json, not " + Quoted(value);
    }
    options.dumpStatePath = std::string(value);
    return {};
}

std::string ApplyScreenshot(std::string_view name, std::string_view value,
                            CommandLineOptions& options) {
    // T:FILE.png; the file name may itself hold colons, the time never does.
    const std::size_t colon = value.find(':');
    // "2.5:out/a:b.png" splits at the first colon into 2.5 and "out/a:b.png". Without a colon,
    // file is empty and the test below fails.
    const std::string_view file = colon == std::string_view::npos ? "" : value.substr(colon + 1);
    // A scratch set of options, so that reusing ApplySeconds for the time does not overwrite the
    // run's own --seconds. Its error text is dropped in favour of the one below, which shows the
    // whole value.
    CommandLineOptions time;
    if (colon == std::string_view::npos || file.size() <= 4 || !file.ends_with(".png") ||
        !ApplySeconds(name, value.substr(0, colon), time).empty()) {
        return std::string(name) + " takes TIME:FILE.png (seconds, a colon, a .png file), not " +
               Quoted(value);
    }
    options.screenshots.push_back({*time.seconds, std::string(file)});
    return {};
}

std::string ApplySize(std::string_view name, std::string_view value, CommandLineOptions& options) {
    constexpr int kSmallest = 64, kLargest = 8192;
    const std::size_t x = value.find('x');
    int width = 0, height = 0;
    // Checks one side completely, so "1280x720x2" is refused: it splits at the first x, and the
    // right side "720x2" is not all digits.
    auto number = [](std::string_view text, int& out) {
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return IsDecimalDigits(text) && ec == std::errc() && ptr == text.data() + text.size();
    };
    // The order matters: npos is ruled out before x is used to cut the text, and both numbers are
    // read before their ranges are compared. Nothing is stored until both sides pass, so a bad
    // height leaves no new width behind.
    if (x == std::string_view::npos || !number(value.substr(0, x), width) ||
        !number(value.substr(x + 1), height) || width < kSmallest || height < kSmallest ||
        width > kLargest || height > kLargest) {
        return std::string(name) + " takes WIDTHxHEIGHT in pixels, each 64 to 8192, not " +
               Quoted(value);
    }
    options.width = width;
    options.height = height;
    return {};
}

// A whole number from `low` to `high`, for --games and --until-stage.
bool ParseCount(std::string_view value, int low, int high, int& out) {
    // out may be written even when the answer is false: "0" for --games is read and then fails the
    // range. Callers therefore pass a local and copy it on success.
    const auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
    return IsDecimalDigits(value) && ec == std::errc() && ptr == value.data() + value.size() &&
           out >= low && out <= high;
}

std::string ApplyGames(std::string_view name, std::string_view value, CommandLineOptions& options) {
    // A million games is far beyond any run anyone waits for; the bound keeps the count an int.
    constexpr int kMostGames = 1000000;
    int games = 0;
    if (!ParseCount(value, 1, kMostGames, games)) {
        return std::string(name) + " takes a number of games from 1 to 1000000, not " +
               Quoted(value);
    }
    options.games = games;
    return {};
}

std::string ApplyUntilStage(std::string_view name, std::string_view value,
                            CommandLineOptions& options) {
    // The build stages a game passes through: 1 to 5 one delivery at a time, then 13 once the
    // station and the moonlander are complete (6 to 12 are never reached).
    constexpr int kLastStepStage = 5, kCompleteStage = 13;
    int stage = 0;
    if (!ParseCount(value, 1, kCompleteStage, stage) ||
        (stage > kLastStepStage && stage != kCompleteStage)) {
        return std::string(name) + " takes a build stage, 1 to 5 or 13, not " + Quoted(value);
    }
    options.untilStage = stage;
    return {};
}

// The options that only make sense together; a one-line error, or an empty string.
std::string CheckCombinations(const CommandLineOptions& options) {
    // When several rules are broken, the first one here is the one reported. --scene Main is
    // refused with --autoplay as well, since the test is whether a scene was named at all.
    if (options.games && !options.autoplay)
        return "--games needs --autoplay (it counts unattended games)";
    if (options.untilGameover && options.untilStage)
        return "--until-gameover and --until-stage stop the run differently; give one of them";
    if (options.autoplay && !options.scene.empty()) {
        return "--autoplay starts at \"Main\" and switches its autoplay on; leave out --scene " +
               Quoted(options.scene);
    }
    return {};
}

// Has to match the rows in Options(): an extra row does not compile, while a missing one leaves a
// blank row with a null apply. It also sizes the parser's seen flags.
constexpr std::size_t kOptionCount = 17;

const std::array<OptionInfo, kOptionCount>& Options() {
    // Built on the first call and shared by all later ones. ParseCommandLine depends on getting
    // the same array each time, since it turns a row's address into an index. The order of the
    // rows is the order of the usage text.
    static const std::array<OptionInfo, kOptionCount> kOptions{{
        {"--headless", "", "", "", "no window, no sound, as fast as the processor allows",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.headless = true;
             return std::string();
         }},
        {"--scene", "", "a scene name", "NAME", "start in this scene instead of \"Main\"",
         [](std::string_view, std::string_view v, CommandLineOptions& o) {
             o.scene = std::string(v);
             return std::string();
         }},
        {"--seconds", "", "a number of seconds", "N",
         "how much simulated time to run; with a stop below, the most it runs", ApplySeconds},
        {"--autoplay", "", "", "",
         "start at \"Main\", switch its autoplay on (which starts the game) and play unattended",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.autoplay = true;
             return std::string();
         }},
        {"--games", "", "a number of games", "N",
         "N unattended games one after another, with autoplay; each ends at its game over, or "
         "at the build stage asked for",
         ApplyGames},
        {"--until-gameover", "", "", "",
         "play until the game over (the moon mission complete) has returned to the main menu",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.untilGameover = true;
             return std::string();
         }},
        {"--until-stage", "", "a build stage", "N",
         "stop once the build stage reaches N (4: the construction fuel pod placed)",
         ApplyUntilStage},
        {"--store", "", "a settings file path", "PATH", "settings file to use",
         [](std::string_view, std::string_view v, CommandLineOptions& o) {
             o.storePath = std::string(v);
             return std::string();
         }},
        {"--log", "", "", "", "print every system-log line to standard output as it is written",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.printLog = true;
             return std::string();
         }},
        {"--script", "", "an input script file", "FILE",
         "a timeline of inputs: press/release a control by its path, hold or release a key, "
         "set a slider, take a screenshot",
         [](std::string_view, std::string_view v, CommandLineOptions& o) {
             o.scriptPath = std::string(v);
             return std::string();
         }},
        {"--dump-state", "", "a file name ending in .json", "FILE.json",
         "at exit, the blackboard and build progress as JSON", ApplyDumpState},
        {"--record", "", "a file to write the inputs to", "FILE",
         "write the inputs of this run as such a script (replay)",
         [](std::string_view, std::string_view v, CommandLineOptions& o) {
             o.recordPath = std::string(v);
             return std::string();
         }},
        {"--screenshot", "", "TIME:FILE.png", "T:FILE.png",
         "draw the frame at simulated time T to a PNG (may be given several times)",
         ApplyScreenshot, true},
        {"--size", "", "WIDTHxHEIGHT", "WxH",
         "picture size of screenshots, and the window's first size (1280x720)", ApplySize},
        {"--list-controls", "", "", "",
         "print the scene path of every control of the starting scene and exit",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.listControls = true;
             return std::string();
         }},
        {"--seed", "", "a whole number", "N", "random numbers, for identical runs", ApplySeed},
        {"--help", "-h", "", "", "show this list and exit",
         [](std::string_view, std::string_view, CommandLineOptions& o) {
             o.showHelp = true;
             return std::string();
         }},
    }};
    return kOptions;
}

const OptionInfo* FindOption(std::string_view name) {
    for (const OptionInfo& known : Options()) {
        if (known.name == name || (!known.alias.empty() && known.alias == name)) return &known;
    }
    return nullptr;
}

// Returns a fresh result, so options applied before the error do not reach the caller.
CommandLineResult Fail(std::string error) {
    CommandLineResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult result;
    // One flag per row, not per spelling, so "-h --help" counts as given twice.
    std::array<bool, kOptionCount> seen{};
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg.empty() || arg.front() != '-' || arg == "-") {
            return Fail("unexpected argument " + Quoted(arg) +
                        " (every argument is an option starting with --; see --help)");
        }
        // The first equals sign separates name and value, so "--store=a=b" gives the value "a=b".
        // Without one, equals is npos and substr below takes the whole argument.
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const OptionInfo* known = FindOption(name);
        if (known == nullptr) return Fail("unknown option " + Quoted(name) + " (see --help)");

        const auto index = static_cast<std::size_t>(known - Options().data());
        if (seen[index] && !known->repeatable)
            return Fail(std::string(known->name) + " is given twice; give it once");
        seen[index] = true;

        std::string_view value;
        // A value may come as "--seconds=5" or "--seconds 5". In "--seconds -5" the "-5" is still
        // taken as the value, so the error comes from ApplySeconds; a value that itself begins
        // with "--" has to be written with the equals sign.
        if (known->valueHint.empty()) {
            if (equals != std::string_view::npos) {
                return Fail(std::string(name) + " takes no value, not " +
                            Quoted(arg.substr(equals + 1)));
            }
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) {
            // A following "--option" is taken as a forgotten value, not as the value itself.
            value = args[++i];
        } else {
            return Fail(std::string(name) + " needs a value (" + std::string(known->valueHint) +
                        ")");
        }
        // Catches "--scene=" and an empty following argument. StartApplication relies on this: it
        // reads an empty scene, script path or store path as the option not given.
        if (!known->valueHint.empty() && value.empty()) {
            return Fail(std::string(name) + " needs a value (" + std::string(known->valueHint) +
                        ")");
        }
        std::string error = known->apply(name, value, result.options);
        if (!error.empty()) return Fail(std::move(error));
    }
    std::string error = CheckCombinations(result.options);
    if (!error.empty()) return Fail(std::move(error));
    result.ok = true;
    return result;
}

std::string UsageText() {
    constexpr std::size_t kColumn = 34;
    constexpr std::size_t kWidth = 100;
    std::string text =
        "usage: orbitalyard [options]\n"
        "  with no options, the game in a window, starting at \"Main\"\n";
    for (const OptionInfo& known : Options()) {
        std::string left = "  ";
        if (!known.alias.empty()) left.append(known.alias).append(", ");
        left += known.name;
        if (!known.usageArg.empty()) left.append(" ").append(known.usageArg);
        // At least two blanks have to stand between option and description. "  --screenshot
        // T:FILE.png" is 25 characters long, so it shares its line; anything over 32 gets a line
        // of its own and the description starts below.
        if (left.size() + 2 > kColumn) {
            text += left + "\n";
            left.clear();
        }
        left.resize(kColumn, ' ');
        // Long descriptions wrap under their own column, as in the project's documentation.
        std::string_view rest = known.description;
        while (!rest.empty()) {
            std::size_t cut = rest.size();
            if (kColumn + cut > kWidth) {
                // rfind may return a space at index 66 itself, since the 66 characters before it
                // just fill the line. If there is no space that early, the whole remainder goes on
                // one long line instead of being split inside a word.
                cut = rest.rfind(' ', kWidth - kColumn);
                if (cut == std::string_view::npos) cut = rest.size();
            }
            text += left + std::string(rest.substr(0, cut)) + "\n";
            // Drops the blank at the cut too. On the last piece cut is the whole remaining length,
            // and the minimum keeps remove_prefix from going past the end, which is undefined.
            rest.remove_prefix(std::min(rest.size(), cut + 1));
            left.assign(kColumn, ' ');
        }
    }
    return text;
}

// Written by length so that no byte of the message can end it early.
void PrintError(const std::string& message) {
    // Joined into one buffer so the message goes out in a single call; the line break is added
    // here, so callers leave it off.
    const std::string line = "orbitalyard: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace oy
