#pragma once
// A run of the program that has passed every check: the settings store, the sound, the window
// (unless headless), the first scene and the frame loop with the listeners the options ask for.
// The host drives it one frame at a time: the desktop in a loop paced to real time, the browser
// from its frame callback. Finish() saves the store, writes what was asked for (state dump,
// recording, summary line) and gives the exit status.
//
// Ownership: the run owns everything the frames use; it must outlive every frame and is
// destroyed after Finish(). The shared store and mixer are installed for its lifetime.

#include <chrono>
#include <memory>
#include <string>

#include "app/Application.hpp"
#include "app/CommandLine.hpp"
#include "app/UnattendedRun.hpp"
#include "platform/GameLoop.hpp"
#include "platform/InputRecorder.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/ScriptedInput.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/audio/AudioMixer.hpp"
#include "platform/backends/ScreenshotTaker.hpp"
#include "platform/backends/Window.hpp"
#include "platform/ui/UiInput.hpp"

namespace oy {

class ProgramRun {
  public:
    // Opens the store at `storeFile` (empty: in memory), the window unless headless, and loads
    // the first scene. Null with `status` set when it cannot (no window) or when the run is
    // over already (--list-controls printed the controls).
    static std::unique_ptr<ProgramRun> Start(const CommandLineOptions& options,
                                             std::unique_ptr<SceneDirector> director,
                                             const std::string& firstScene,
                                             std::unique_ptr<ScriptedInput> scriptedInput,
                                             const std::filesystem::path& storeFile, int& status);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Runs one frame when the run wants one; false once it is over (asked time, goal reached,
    // quit, window closed, interrupted), without running a frame.
    bool Step();
    // Sleeps until the next frame is due (a window keeps 30 frames per second; headless runs
    // never wait).
    void Pace();
    // Saves, writes the asked files and the summary; the exit status.
    int Finish(RunReport& report);

    bool HasWindow() const { return window_ != nullptr; }
    // The window's drawing context; only with a window.
    const RenderContext& WindowContext() const { return window_->Context(); }
    GameLoop& Loop() { return loop_; }
    // What the unattended run has seen so far (games ended, stage, drones used).
    const UnattendedRun& Unattended() const { return unattended_; }

    // Asks the run to stop after the current frame (SIGINT, SIGTERM).
    static void Interrupt();

  private:
    ProgramRun(const CommandLineOptions& options, std::unique_ptr<SceneDirector> director,
               std::unique_ptr<ScriptedInput> scriptedInput,
               const std::filesystem::path& storeFile);
    void ConnectListeners();
    bool Wanted() const;

    CommandLineOptions options_;
    std::unique_ptr<SceneDirector> director_;
    std::unique_ptr<ScriptedInput> scriptedInput_;
    SettingsStore store_;
    AudioMixer mixer_;
    UiInput input_;
    std::unique_ptr<Window> window_;
    GameLoop loop_;
    InputRecorder recorder_;
    ScreenshotTaker screenshots_;
    UnattendedRun unattended_;
    std::chrono::steady_clock::time_point wallStart_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace oy
