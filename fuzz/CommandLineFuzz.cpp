// Fuzzes the command line: the bytes, split at NUL bytes, are the arguments after argv[0]. Any
// arguments either give options or one error line; a text option holds exactly the text that was
// given for it; and the options, written back as "--option=value" arguments, parse to the same
// options.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.hpp"
#include "app/CommandLine.hpp"
#include "platform/NumberText.hpp"

namespace {

using oy::CommandLineOptions;
using oy::fuzz::Check;

// Far more arguments than anyone types; the rest of a longer input is one last argument.
constexpr std::size_t kMostArguments = 64;

std::vector<std::string> Arguments(std::string_view bytes) {
    std::vector<std::string> args;
    while (args.size() + 1 < kMostArguments) {
        const std::size_t nul = bytes.find('\0');
        if (nul == std::string_view::npos) break;
        args.emplace_back(bytes.substr(0, nul));
        bytes.remove_prefix(nul + 1);
    }
    args.emplace_back(bytes);
    return args;
}

// The options as arguments that ask for them, each value after an '='.
std::vector<std::string> Written(const CommandLineOptions& o) {
    std::vector<std::string> args;
    auto flag = [&](bool on, const char* name) {
        if (on) args.emplace_back(name);
    };
    auto text = [&](const std::string& value, const char* name) {
        if (!value.empty()) args.push_back(std::string(name) + "=" + value);
    };
    flag(o.headless, "--headless");
    text(o.scene, "--scene");
    if (o.seconds) args.push_back("--seconds=" + oy::ShortestDecimal(*o.seconds));
    text(o.storePath, "--store");
    flag(o.printLog, "--log");
    text(o.scriptPath, "--script");
    text(o.dumpStatePath, "--dump-state");
    if (o.seed) args.push_back("--seed=" + std::to_string(*o.seed));
    flag(o.showHelp, "--help");
    text(o.recordPath, "--record");
    for (const auto& shot : o.screenshots) {
        args.push_back("--screenshot=" + oy::ShortestDecimal(shot.time) + ":" + shot.file);
    }
    args.push_back("--size=" + std::to_string(o.width) + "x" + std::to_string(o.height));
    flag(o.listControls, "--list-controls");
    flag(o.autoplay, "--autoplay");
    if (o.games) args.push_back("--games=" + std::to_string(*o.games));
    flag(o.untilGameover, "--until-gameover");
    if (o.untilStage) args.push_back("--until-stage=" + std::to_string(*o.untilStage));
    return args;
}

bool SameSeconds(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || std::memcmp(&*a, &*b, sizeof(double)) == 0);
}

bool SameOptions(const CommandLineOptions& a, const CommandLineOptions& b) {
    if (a.screenshots.size() != b.screenshots.size()) return false;
    for (std::size_t i = 0; i < a.screenshots.size(); ++i) {
        if (!SameSeconds(a.screenshots[i].time, b.screenshots[i].time) ||
            a.screenshots[i].file != b.screenshots[i].file) {
            return false;
        }
    }
    return a.headless == b.headless && a.scene == b.scene && SameSeconds(a.seconds, b.seconds) &&
           a.storePath == b.storePath && a.printLog == b.printLog && a.scriptPath == b.scriptPath &&
           a.dumpStatePath == b.dumpStatePath && a.seed == b.seed && a.showHelp == b.showHelp &&
           a.recordPath == b.recordPath && a.width == b.width && a.height == b.height &&
           a.listControls == b.listControls && a.autoplay == b.autoplay && a.games == b.games &&
           a.untilGameover == b.untilGameover && a.untilStage == b.untilStage;
}

// Whether `value` was given whole: as an argument of its own or as all after an option's '='.
bool GivenWhole(const std::vector<std::string>& args, const std::string& value) {
    for (const std::string& arg : args) {
        const std::size_t equals = arg.find('=');
        if (arg == value || (equals != std::string::npos && arg.substr(equals + 1) == value)) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> args =
        Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    const oy::CommandLineResult result = oy::ParseCommandLine(args);
    if (!result.ok) {
        Check(!result.error.empty(), "a refused command line says why");
        Check(result.error.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos,
              "the error is one line");
        return 0;
    }
    Check(result.error.empty(), "an accepted command line has no error");
    const CommandLineOptions& o = result.options;
    for (const std::string* text :
         {&o.scene, &o.storePath, &o.scriptPath, &o.dumpStatePath, &o.recordPath}) {
        Check(text->empty() || GivenWhole(args, *text), "a text option holds the text given");
    }
    const oy::CommandLineResult again = oy::ParseCommandLine(Written(result.options));
    Check(again.ok, "the options written back are accepted");
    Check(SameOptions(again.options, result.options), "the options written back are the same");
    return 0;
}
