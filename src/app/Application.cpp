/*
 * Turns the arguments into a run and plays it to its exit status. StartApplication passes the
 * arguments through a chain of checks, each of which can return null with the status to exit with,
 * and only then sets the process-wide services and hands what it has built to ProgramRun::Start.
 * RunApplication drives the result: Step and Pace until Step returns false, then Finish.
 */
#include "app/Application.hpp"

#include <csignal>
#include <cstdio>
#include <memory>
#include <random>

#include "app/CommandLine.hpp"
#include "app/ProgramRun.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/InputScript.hpp"
#include "platform/LogEcho.hpp"
#include "platform/QuotedText.hpp"
#include "platform/Random.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ScriptedInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/StoreFileCheck.hpp"
#include "scenes/SceneCatalog.hpp"

namespace oy {
namespace {

// C linkage matches what std::signal expects. The body runs in a signal context, so it may only do
// what is allowed there: no allocation, locks or stream output.
extern "C" void OnInterrupt(int) {
    ProgramRun::Interrupt();
}

int BadArguments(const std::string& error) {
    PrintError(error);
    std::fputs(UsageText().c_str(), stderr);
    return 2;
}

std::string SceneList(const SceneDirector& director) {
    std::string list;
    for (const std::string& name : director.Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    RunReport report;
    return RunApplication(args, report);
}

int RunApplication(const std::vector<std::string>& args, RunReport& report) {
    // Cleared first, so a report reused between runs keeps no old times when the run ends before
    // its loop.
    report = {};
    int status = 0;
    std::unique_ptr<ProgramRun> run = StartApplication(args, status);
    if (!run) return status;
    while (run->Step()) run->Pace();
    return run->Finish(report);
}

std::unique_ptr<ProgramRun> StartApplication(const std::vector<std::string>& args, int& status) {
    status = 0;
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.ok) {
        status = BadArguments(parsed.error);
        return nullptr;
    }
    const CommandLineOptions& options = parsed.options;
    // Tested only after the whole line has parsed, so --help beside a bad option still exits with
    // 2; here status stays 0.
    if (options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return nullptr;
    }
    // --seconds 0 counts as a bound too, because the test is whether a value was given, not
    // whether it is non-zero.
    const bool bounded = options.seconds || options.untilGameover || options.untilStage ||
                         options.games || options.listControls;
    if (options.headless && !bounded) {
        status = BadArguments(
            "--headless needs --seconds N, --until-gameover, --until-stage N or --autoplay "
            "--games N (how long to run)");
        return nullptr;
    }

    auto director = std::make_unique<SceneDirector>();
    RegisterScenes(*director);
    const std::string firstScene = options.scene.empty() ? std::string(kFirstScene) : options.scene;
    if (!director->Has(firstScene)) {
        status = BadArguments("no scene is called " + Quoted(firstScene) +
                              " (scenes: " + SceneList(*director) + ")");
        return nullptr;
    }
    std::unique_ptr<ScriptedInput> scriptedInput;
    if (!options.scriptPath.empty()) {
        InputScriptParse script = LoadInputScript(options.scriptPath);
        if (!script.ok) {
            status = BadArguments(script.error);
            return nullptr;
        }
        scriptedInput = std::make_unique<ScriptedInput>(std::move(script.events));
    }
    // The store's path is checked before anything is read or written: a folder, a device or a
    // pipe given by mistake is refused, never moved aside or replaced.
    std::filesystem::path storeFile;
    if (!options.storePath.empty()) {
        const StoreFileCheck check = CheckStoreFile(options.storePath);
        if (!check.ok) {
            status = BadArguments("--store " + Quoted(options.storePath) + " " + check.problem);
            return nullptr;
        }
        storeFile = check.file;
    }

    // From here on the run is valid: set up the services and play.
    DebugLog::SetEcho(true);
    LogEcho::SetEnabled(options.printLog);
    // --seed 0 is a real seed: only a missing --seed falls back to the random device.
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    AppServices::SetTargetFrameRate(Clock::kFramesPerSecond);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    // The default file gets the same check; an empty path (no data folder) is a store in memory.
    const std::filesystem::path defaultFile =
        options.storePath.empty() ? SettingsStore::DefaultFile() : std::filesystem::path();
    // Empty also when --store was given, in which case storeFile keeps the path checked above.
    if (!defaultFile.empty()) {
        const StoreFileCheck check = CheckStoreFile(defaultFile);
        if (!check.ok) {
            PrintError("the settings file " + Quoted(defaultFile.string()) + " " + check.problem +
                       "; use --store PATH to choose another");
            // 1 and no usage text, since no argument was wrong.
            status = 1;
            return nullptr;
        }
        storeFile = check.file;
    }
    // Ownership of the director and the input passes to the run; scriptedInput is null without
    // --script.
    return ProgramRun::Start(options, std::move(director), firstScene, std::move(scriptedInput),
                             storeFile, status);
}

}  // namespace oy
