/*
 * Sets up one run, steps it and turns its outcome into an exit status. Start() builds the object,
 * loads the first scene and only then connects the listeners, so nothing listens while the run is
 * still being set up. Each Step() asks Wanted() first, which gathers the reasons to stop, and then
 * lets the loop run one frame. Finish() reads the loop, the store, the screenshots and the
 * unattended run afterwards, so it belongs after the last Step() and before destruction.
 */
#include "app/ProgramRun.hpp"

#include <csignal>
#include <cstdio>
#include <thread>

#include "app/StateHash.hpp"
#include "platform/AppServices.hpp"
#include "platform/StateDump.hpp"
#include "platform/audio/ClipLibrary.hpp"
#include "scenes/GameStartup.hpp"

namespace oy {
namespace {

// A signal handler may write this type. Nothing sets it back to 0, so an interrupt holds for the
// rest of the process, and Wanted() sees it before the next frame.
volatile std::sig_atomic_t g_interrupted = 0;

}  // namespace

void ProgramRun::Interrupt() {
    g_interrupted = 1;
}

// Members are initialised in the order the class declares them, not in the order of this list:
// director_ must stay declared before loop_, which is built from *director_.
ProgramRun::ProgramRun(const CommandLineOptions& options, std::unique_ptr<SceneDirector> director,
                       std::unique_ptr<ScriptedInput> scriptedInput,
                       const std::filesystem::path& storeFile)
    : options_(options),
      director_(std::move(director)),
      scriptedInput_(std::move(scriptedInput)),
      store_(storeFile),
      loop_(*director_),
      screenshots_(options.width, options.height),
      unattended_(options) {
    SettingsStore::InstallShared(&store_);
    AudioMixer::InstallShared(&mixer_);
}

// The window goes while the store and mixer are still installed. The director is declared before
// both, so it is destroyed after them; clearing the shared pointers here means they are null by
// then, not dangling.
ProgramRun::~ProgramRun() {
    window_.reset();
    AudioMixer::InstallShared(nullptr);
    SettingsStore::InstallShared(nullptr);
}

std::unique_ptr<ProgramRun> ProgramRun::Start(const CommandLineOptions& options,
                                              std::unique_ptr<SceneDirector> director,
                                              const std::string& firstScene,
                                              std::unique_ptr<ScriptedInput> scriptedInput,
                                              const std::filesystem::path& storeFile, int& status) {
    status = 0;
    std::unique_ptr<ProgramRun> run(
        new ProgramRun(options, std::move(director), std::move(scriptedInput), storeFile));
    // Listing the controls needs a loaded scene but neither window nor sound, so it skips both as
    // a headless run does.
    if (!options.headless && !options.listControls) {
        std::string error;
        run->window_ = Window::Open(options.width, options.height, run->input_, error);
        if (!run->window_) {
            // No display for it: one line, before the game says anything else (exit status 2).
            PrintError(error + "; use --headless to run without a window");
            status = 2;
            return nullptr;
        }
        run->mixer_.OpenDevice();
    }
    ClipLibrary::Shared();  // synthesise the clips now rather than at the first sound
    PrepareGame();
    run->director_->LoadNow(firstScene);
    if (options.listControls) {
        // The store may have been read, but nothing of this look is saved.
        for (const std::string& control : UiInput::ListControls(*run->director_->Active())) {
            std::printf("%s\n", control.c_str());
        }
        // status is still 0 here, so the caller must read null with 0 as success. Finish() is
        // never reached, which is why the store stays unsaved.
        return nullptr;
    }
    run->ConnectListeners();
    run->unattended_.Begin(*run->director_);
    // Both clocks start after loading, so the load neither counts as wall time nor puts the first
    // frames behind.
    run->wallStart_ = run->nextFrame_ = std::chrono::steady_clock::now();
    return run;
}

void ProgramRun::ConnectListeners() {
    if (!options_.recordPath.empty()) loop_.AddListener(recorder_);  // first: it brackets input
    if (window_) loop_.AddListener(*window_);
    for (const auto& shot : options_.screenshots) screenshots_.AddAt(shot.time, shot.file);
    if (scriptedInput_) {
        // The handlers capture this, which stays valid because the run lives on the heap and
        // cannot be copied or moved. False means that there was no active scene, that the action
        // is not one for a control, or that the input call itself gave false.
        scriptedInput_->SetControlHandler([this](const InputEvent& event) {
            Scene* scene = director_->Active();
            if (!scene) return false;
            switch (event.action) {
                case InputAction::Press:
                    return input_.PressControl(*scene, event.target);
                case InputAction::Release:
                    return input_.ReleaseControl(*scene, event.target);
                case InputAction::Click:
                    return input_.ClickControl(*scene, event.target);
                case InputAction::Slider:
                    return input_.SetSlider(*scene, event.target, event.value);
                default:
                    return false;
            }
        });
        scriptedInput_->SetScreenshotHandler([this](const InputEvent& event) {
            screenshots_.TakeThisFrame(event.target);
            return true;
        });
        loop_.AddListener(*scriptedInput_);
    }
    loop_.AddListener(screenshots_);
    loop_.AddListener(unattended_);
}

// A frame is run while its start lies before the end of the asked time.
bool ProgramRun::Wanted() const {
    // The tolerance absorbs rounding in the run time. With 1 second asked, frames start at 0, 1/30
    // and so on to 29/30; a run time of 0.9999999999 after them must not let a 31st frame through.
    const bool inTime = !options_.seconds || loop_.RunTime() + 1e-9 < *options_.seconds;
    return inTime && !unattended_.GoalReached() && !AppServices::QuitRequested() &&
           !g_interrupted && !(window_ && window_->CloseRequested());
}

bool ProgramRun::Step() {
    if (!Wanted()) return false;
    loop_.RunFrame();
    return true;
}

void ProgramRun::Pace() {
    if (!window_) return;
    using namespace std::chrono;
    // The due time moves on by a fixed step from the last due time, not from now, so small
    // oversleeps do not add up.
    nextFrame_ += duration_cast<steady_clock::duration>(duration<double>(1.0 / 30.0));
    const auto now = steady_clock::now();
    // When 100 ms behind, the due time has passed, the sleep returns at once and the next frames
    // catch up. When 300 ms behind, the beat restarts from now and the lost time is dropped.
    if (nextFrame_ < now - milliseconds(250)) nextFrame_ = now;  // far behind: don't race
    std::this_thread::sleep_until(nextFrame_);
}

// A failed step sets status to 1 but does not stop the later ones, so a store that cannot be saved
// still leaves the recording and the dump. The wall time is taken first to keep this writing out
// of it.
int ProgramRun::Finish(RunReport& report) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart_;
    report = {loop_.RunTime(), wall.count()};

    int status = 0;
    if (!store_.SaveIfDirty()) {
        PrintError(store_.SaveError() +
                   "; the progress of this run is lost, the saved files are as they were");
        status = 1;
    }
    // ReportMissed() stands first in the condition so that it is called even when a screenshot has
    // already failed.
    if (!screenshots_.ReportMissed(loop_.RunTime()) || screenshots_.Failed() > 0) status = 1;
    if (!options_.recordPath.empty() && !recorder_.Write(options_.recordPath)) status = 1;
    if (!options_.dumpStatePath.empty() &&
        !StateDump::WriteFile(options_.dumpStatePath, *director_, loop_.RunTime())) {
        status = 1;
    }
    if (unattended_.Summarised()) {
        // The state is rendered anew for the hash, so the summary has one without --dump-state
        // too.
        const std::uint64_t hash = StateHash(StateDump::Render(*director_, loop_.RunTime()));
        std::printf("%s\n", unattended_.Summary(loop_.RunTime(), wall.count(), hash).c_str());
        std::fflush(stdout);
    }
    // A run that stopped before its goal (out of time, interrupted) did not do what was asked.
    if (unattended_.HasGoal() && !unattended_.GoalReached()) status = 1;
    return status;
}

}  // namespace oy
