#include "app/Application.hpp"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <thread>

#include "app/CommandLine.hpp"
#include "app/StateHash.hpp"
#include "app/UnattendedRun.hpp"
#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/GameLoop.hpp"
#include "platform/InputRecorder.hpp"
#include "platform/InputScript.hpp"
#include "platform/LogEcho.hpp"
#include "platform/QuotedText.hpp"
#include "platform/Random.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ScriptedInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/StateDump.hpp"
#include "platform/StoreFileCheck.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "platform/backends/ScreenshotTaker.hpp"
#include "platform/backends/Window.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/GameStartup.hpp"
#include "scenes/SceneCatalog.hpp"

namespace oy {
namespace {

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int) {
    g_interrupted = 1;
}

// One line on standard error; written by length so that no byte of it can end it early.
void PrintError(const std::string& message) {
    const std::string line = "orbitalyard: " + message + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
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

// Loads the first scene and runs the loop with the window or headless, as asked.
int RunScene(const CommandLineOptions& options, SceneDirector& director,
             const std::string& firstScene, ScriptedInput* scriptedInput, UiInput& input,
             Window* window, RunReport& report) {
    director.LoadNow(firstScene);
    if (options.listControls) {
        // The store may have been read, but nothing of this look is saved.
        for (const std::string& control : UiInput::ListControls(*director.Active())) {
            std::printf("%s\n", control.c_str());
        }
        return 0;
    }
    GameLoop loop(director);
    InputRecorder recorder;
    if (!options.recordPath.empty()) loop.AddListener(recorder);  // first: it brackets the input
    if (window) loop.AddListener(*window);
    ScreenshotTaker screenshots(options.width, options.height);
    for (const auto& shot : options.screenshots) screenshots.AddAt(shot.time, shot.file);
    if (scriptedInput) {
        scriptedInput->SetControlHandler([&](const InputEvent& event) {
            Scene* scene = director.Active();
            if (!scene) return false;
            switch (event.action) {
                case InputAction::Press:
                    return input.PressControl(*scene, event.target);
                case InputAction::Release:
                    return input.ReleaseControl(*scene, event.target);
                case InputAction::Click:
                    return input.ClickControl(*scene, event.target);
                case InputAction::Slider:
                    return input.SetSlider(*scene, event.target, event.value);
                default:
                    return false;
            }
        });
        scriptedInput->SetScreenshotHandler([&](const InputEvent& event) {
            screenshots.TakeThisFrame(event.target);
            return true;
        });
        loop.AddListener(*scriptedInput);
    }
    loop.AddListener(screenshots);
    UnattendedRun unattended(options);
    unattended.Begin(director);
    loop.AddListener(unattended);

    RealTimePacer pacer;
    const auto wallStart = std::chrono::steady_clock::now();
    // A frame is run while its start lies before the end of the asked time.
    auto wanted = [&] {
        return (!options.seconds || loop.RunTime() + 1e-9 < *options.seconds) &&
               !unattended.GoalReached();
    };
    while (wanted() && !AppServices::QuitRequested() && !g_interrupted &&
           !(window && window->CloseRequested())) {
        loop.RunFrame();
        if (window) pacer.Wait();
    }
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    report = {loop.RunTime(), wall.count()};

    int status = 0;
    if (!SettingsStore::Shared().SaveIfDirty()) {
        PrintError(SettingsStore::Shared().SaveError() +
                   "; the progress of this run is lost, the saved files are as they were");
        status = 1;
    }
    if (!screenshots.ReportMissed(loop.RunTime()) || screenshots.Failed() > 0) status = 1;
    if (!options.recordPath.empty() && !recorder.Write(options.recordPath)) status = 1;
    if (!options.dumpStatePath.empty() &&
        !StateDump::WriteFile(options.dumpStatePath, director, loop.RunTime())) {
        status = 1;
    }
    if (unattended.Summarised()) {
        const std::uint64_t hash = StateHash(StateDump::Render(director, loop.RunTime()));
        std::printf("%s\n", unattended.Summary(loop.RunTime(), wall.count(), hash).c_str());
        std::fflush(stdout);
    }
    // A run that stopped before its goal (out of time, interrupted) did not do what was asked.
    if (unattended.HasGoal() && !unattended.GoalReached()) status = 1;
    return status;
}

// Runs the loaded program: the first scene, the listeners the options ask for, the loop.
int Play(const CommandLineOptions& options, SceneDirector& director, const std::string& firstScene,
         ScriptedInput* scriptedInput, RunReport& report) {
    AudioMixer mixer;
    UiInput input;
    std::unique_ptr<Window> window;
    // The window first: without a display the run ends on that one line, before the game says
    // anything else.
    if (!options.headless && !options.listControls) {
        std::string error;
        window = Window::Open(options.width, options.height, input, error);
        if (!window) {
            PrintError(error + "; use --headless to run without a window");
            return 2;
        }
        mixer.OpenDevice();
    }
    AudioMixer::InstallShared(&mixer);
    ClipLibrary::Shared();  // synthesise the clips now rather than at the first sound
    PrepareGame();
    const int status =
        RunScene(options, director, firstScene, scriptedInput, input, window.get(), report);
    AudioMixer::InstallShared(nullptr);
    return status;
}

}  // namespace

int RunApplication(const std::vector<std::string>& args) {
    RunReport report;
    return RunApplication(args, report);
}

int RunApplication(const std::vector<std::string>& args, RunReport& report) {
    report = {};
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.ok) return BadArguments(parsed.error);
    const CommandLineOptions& options = parsed.options;
    if (options.showHelp) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    const bool bounded = options.seconds || options.untilGameover || options.untilStage ||
                         options.games || options.listControls;
    if (options.headless && !bounded) {
        return BadArguments(
            "--headless needs --seconds N, --until-gameover, --until-stage N or --autoplay "
            "--games N (how long to run)");
    }

    SceneDirector director;
    RegisterScenes(director);
    const std::string firstScene = options.scene.empty() ? std::string(kFirstScene) : options.scene;
    if (!director.Has(firstScene)) {
        return BadArguments("no scene is called " + Quoted(firstScene) +
                            " (scenes: " + SceneList(director) + ")");
    }
    std::unique_ptr<ScriptedInput> scriptedInput;
    if (!options.scriptPath.empty()) {
        InputScriptParse script = LoadInputScript(options.scriptPath);
        if (!script.ok) return BadArguments(script.error);
        scriptedInput = std::make_unique<ScriptedInput>(std::move(script.events));
    }
    // The store's path is checked before anything is read or written: a folder, a device or a
    // pipe given by mistake is refused, never moved aside or replaced.
    std::filesystem::path storeFile;
    if (!options.storePath.empty()) {
        const StoreFileCheck check = CheckStoreFile(options.storePath);
        if (!check.ok)
            return BadArguments("--store " + Quoted(options.storePath) + " " + check.problem);
        storeFile = check.file;
    }

    // From here on the run is valid: set up the services and play.
    DebugLog::SetEcho(true);
    LogEcho::SetEnabled(options.printLog);
    Random::Seed(options.seed ? *options.seed : std::random_device{}());
    AppServices::SetTargetFrameRate(Clock::kFramesPerSecond);
    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    // The default file gets the same check; an empty path (no data folder) is a store in memory.
    const std::filesystem::path defaultFile =
        options.storePath.empty() ? SettingsStore::DefaultFile() : std::filesystem::path();
    if (!defaultFile.empty()) {
        const StoreFileCheck check = CheckStoreFile(defaultFile);
        if (!check.ok) {
            PrintError("the settings file " + Quoted(defaultFile.string()) + " " + check.problem +
                       "; use --store PATH to choose another");
            return 1;
        }
        storeFile = check.file;
    }
    SettingsStore store(storeFile);
    SettingsStore::InstallShared(&store);
    const int status = Play(options, director, firstScene, scriptedInput.get(), report);
    SettingsStore::InstallShared(nullptr);
    return status;
}

}  // namespace oy
