#pragma once
// The program's command line: turns the arguments after argv[0] into options, or into a one-line
// error that names the bad argument and what would be accepted instead (quoted escaped, see
// QuotedText.hpp, so the error stays one complete line whatever was typed). A pure parser: it opens
// no file and checks no scene name; main() prints "orbitalyard: <error>" and the usage text to
// standard error and exits with status 2, before anything touches the settings store.
//
// Every option with a value takes it as "--opt value" or "--opt=value"; each option may be given
// once, but --screenshot, which may be given for several frames. Times are seconds of simulated
// time.
//
// Checks of the options together (--games needs --autoplay, ...) are made here too; only what
// needs the scenes or the files is left to the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace oy {

struct CommandLineOptions {
    bool headless = false;
    std::string scene;              // empty: start at "Main"
    std::optional<double> seconds;  // simulated seconds to run; none: until the player quits
    std::string storePath;          // empty: settings.json in the user's data folder
    bool printLog = false;          // echo every system-log line to standard output
    std::string scriptPath;         // input timeline to play (see InputScript)
    std::string dumpStatePath;      // JSON written at exit
    std::optional<std::uint32_t> seed;
    bool showHelp = false;
    std::string recordPath;  // write this run's inputs as an input script
    struct Screenshot {
        double time;  // simulated seconds since the run began
        std::string file;
    };
    std::vector<Screenshot> screenshots;
    int width = 1280, height = 720;  // screenshot size and the window's first size
    bool listControls = false;

    // Unattended runs. A game ends at its game over (the moon mission complete), or, with
    // untilStage, once the build stage `buildstation` reaches that stage.
    bool autoplay = false;          // start at "Main" and switch its autoplay on
    std::optional<int> games;       // with autoplay: that many games one after another
    bool untilGameover = false;     // stop at the game over
    std::optional<int> untilStage;  // stop once the build stage reaches this one
};

struct CommandLineResult {
    bool ok = false;
    CommandLineOptions options;
    std::string error;  // one line, no trailing newline; empty when ok
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

// The option list for --help and for bad arguments; ends with a newline.
std::string UsageText();

// "orbitalyard: MESSAGE" as one line on standard error.
void PrintError(const std::string& message);

}  // namespace oy
