#pragma once
// What the game asks of the application around it: the frame rate to aim for, whether the
// screen may sleep, quitting, and opening a web page in the system browser. The loop and the
// window backend read the requests; headless runs and tests just record them.

#include <string>
#include <string_view>

namespace oy {

class AppServices {
  public:
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // Never let the screen sleep while this scene runs (true), or let the system decide. The
    // request belongs to the scene: every scene load resets it (SceneDirector), and the window
    // lets the screen sleep while the app is in the background whatever was asked.
    static void SetKeepScreenAwake(bool awake);
    static bool KeepScreenAwake();

    static void Quit();
    static bool QuitRequested();
    // A host with nothing to quit to (a browser page) refuses quitting: Quit() then only says so
    // on the debug log and the game goes on.
    static void SetQuitAllowed(bool allowed);

    // Opens an http(s) address in the system browser through the window backend; never through
    // a shell. Other schemes are refused with a debug-log line. Headless it is only recorded.
    static void OpenUrl(std::string_view url);
    static const std::string& LastOpenedUrl();

    // The window backend installs the real opener; tests and headless runs keep the recorder.
    using UrlOpener = bool (*)(const std::string& url);
    static void SetUrlOpener(UrlOpener opener);

    // Back to the start-up values (tests).
    static void Reset();
};

}  // namespace oy
