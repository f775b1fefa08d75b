#include "app/Application.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "app/CommandLine.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/InputScript.hpp"
#include "platform/LogEcho.hpp"
#include "platform/Random.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ScriptedInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/StateDump.hpp"
#include "scenes/SceneCatalog.hpp"

namespace oy {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) { g_interrupted = 1; }

int BadArguments(const std::string& error) {
    std::fprintf(stderr, "orbitalyard: %s\n%s", error.c_str(), UsageText().c_str());
    return 2;
}

std::string SceneList(const SceneDirector& director) {
    std::string list;
    for (const std::string& name : director.Names()) list += (list.empty() ? "" : ", ") + name;
    return list;
}

// Keeps a run without a window at the game's pace: 30 frames per second of real time.
class RealTimePacer {
public:
    void Wait() {
        using namespace std::chrono;
        next_ += duration_cast<steady_clock::duration>(duration<double>(1.0 / 30.0));
        const auto now = steady_clock::now();
        if (next_ < now - milliseconds(250)) next_ = now;  // far behind: don't race to catch up
        std::this_thread::sleep_until(next_);
    }

private:
    std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now();
};

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.ok) return BadArguments(parsed.error);
    const CommandLineOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.headless && !options.seconds) {
        return BadArguments("--headless needs --seconds N (how much simulated time to run)");
    }

    SceneDirector director;
    RegisterScenes(director);
    const std::string firstScene = options.scene.empty() ? kFirstScene : options.scene;
    if (!director.Has(firstScene)) {
        return BadArguments("no scene is called '" + firstScene + "' (scenes: " +
                            SceneList(director) + ")");
    }
    std::unique_ptr<ScriptedInput> scriptedInput;
    if (!options.scriptPath.empty()) {
        InputScriptParse script = LoadInputScript(options.scriptPath);
        if (!script.ok) return BadArguments(script.error);
        scriptedInput = std::make_unique<ScriptedInput>(std::move(script.events));
    }

    // From here on the run is valid: set up the services and play.
    DebugLog::SetEcho(true);
    LogEcho::SetEnabled(options.printLog);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    AppServices::SetTargetFrameRate(Clock::kFramesPerSecond);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    SettingsStore store(options.storePath.empty() ? SettingsStore::DefaultFile()
                                                  : std::filesystem::path(options.storePath));
    SettingsStore::InstallShared(&store);

    if (!options.headless) {
        DebugLog::Write("no window in this build yet: the game runs in real time without one");
    }
    director.LoadNow(firstScene);
    GameLoop loop(director);
    if (scriptedInput) loop.AddListener(*scriptedInput);

    RealTimePacer pacer;
    // A frame is run while its start lies before the end of the asked time.
    auto wanted = [&] {
        return !options.seconds || loop.RunTime() + 1e-9 < *options.seconds;
    };
    while (wanted() && !AppServices::QuitRequested() && !g_interrupted) {
        loop.RunFrame();
        if (!options.headless) pacer.Wait();
    }

    store.SaveIfDirty();
    int status = 0;
    if (!options.dumpStatePath.empty() &&
        !StateDump::WriteFile(options.dumpStatePath, director, loop.RunTime())) {
        status = 1;
    }
    SettingsStore::InstallShared(nullptr);
    return status;
}

}  // namespace oy
