// The game in its real window, on an X server of the test's own (Xvfb), clicked by xdotool as a
// player would click it: the clicks go through SDL's events, the window's mapping of window
// pixels onto the canvas and the interface's hit testing to the Showcase scene's button, whose
// count comes back in the state dump.
//
// Without Xvfb or xdotool the test is skipped on a developer's machine; in CI (CI set) it fails,
// because the set-up there installs both.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "support/ChildProgram.hpp"
#include "support/RunProgram.hpp"
#include "support/ScriptRuns.hpp"
#include "support/Xvfb.hpp"

namespace oy {
namespace {

using namespace std::chrono_literals;
using test::ChildProgram;
using test::Environment;
using test::ProgramRun;
using test::TempFolder;

const std::string kProgram = ORBITALYARD_PATH;

bool InCi() {
    const char* ci = std::getenv("CI");
    if (!ci || !*ci) return false;
    const std::string value = ci;
    return value != "0" && value != "false";
}

struct WindowGeometry {
    long id = 0;
    int width = 0, height = 0;
};

// The program's window once it is mapped, or id 0 when it was not within `limit` (or the
// program ended first).
WindowGeometry WaitForWindow(ChildProgram& game, const std::string& xdotool,
                             const Environment& environment, std::chrono::milliseconds limit) {
    WindowGeometry window;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (window.id == 0 && std::chrono::steady_clock::now() < deadline && game.IsRunning()) {
        const ProgramRun search = test::RunWithEnvironment(
            xdotool, {"search", "--onlyvisible", "--name", "^Orbital Yard$"}, environment, 3s);
        if (search.status == 0) window.id = std::atol(search.out.c_str());
        if (window.id == 0) std::this_thread::sleep_for(50ms);
    }
    if (window.id == 0) return window;
    // WINDOW=..., X=..., Y=..., WIDTH=..., HEIGHT=..., one a line.
    const ProgramRun geometry = test::RunWithEnvironment(
        xdotool, {"getwindowgeometry", "--shell", std::to_string(window.id)}, environment, 3s);
    std::istringstream lines(geometry.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("WIDTH=")) window.width = std::atoi(line.c_str() + 6);
        if (line.starts_with("HEIGHT=")) window.height = std::atoi(line.c_str() + 7);
    }
    return window;
}

// The game started in its window on a server of the test's own, and xdotool aimed at it.
class WindowUnderXvfb : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfbPath_ = test::FindOnPath("Xvfb");
        xdotool_ = test::FindOnPath("xdotool");
        if (xvfbPath_.empty() || xdotool_.empty()) {
            const std::string missing = std::string(xvfbPath_.empty() ? "Xvfb " : "") +
                                        (xdotool_.empty() ? "xdotool " : "") + "not found on PATH";
            if (InCi()) {
                FAIL() << missing << ": CI installs the packages xvfb, xauth and xdotool (the "
                       << "Makefile's PACKAGES, `make deps`); the window test cannot be skipped "
                          "there";
            }
            GTEST_SKIP() << missing
                         << "; install xvfb and xdotool (make deps) to run the window test";
        }
        std::string error;
        ASSERT_TRUE(server_.Start(xvfbPath_, error)) << error;
        // The dummy audio driver keeps the test from playing the game's sounds on the machine's
        // speakers; the window is what is tested here. In a sanitizer build, the libraries SDL's
        // video driver loads (D-Bus, the GL driver) leave blocks behind at exit that
        // LeakSanitizer would report as the program's; memory errors still stop it.
        const char* asan = std::getenv("ASAN_OPTIONS");
        environment_ = {{"DISPLAY", server_.Display()},
                        {"SDL_AUDIODRIVER", "dummy"},
                        {"ASAN_OPTIONS", std::string(asan && *asan ? asan + std::string(":") : "") +
                                             "detect_leaks=0"}};
    }

    // Starts the game with `args` and waits for its 1280 x 720 window; then the pointer goes
    // in and the game runs its first frames, because SDL ignores a click that it reads
    // together with the window's taking focus (which SDL forces on map when there is no
    // window manager).
    void StartGame(const std::vector<std::string>& args) {
        ASSERT_TRUE(game_.Start(kProgram, args, environment_));
        window_ = WaitForWindow(game_, xdotool_, environment_, 20s);
        if (window_.id == 0) {
            game_.Kill();
            FAIL() << "no window \"Orbital Yard\" was mapped on " << server_.Display()
                   << "; the program printed:\n"
                   << game_.Err();
        }
        // The window's own size, whatever its place on the screen: clicks are given relative
        // to it.
        ASSERT_EQ(window_.width, 1280);
        ASSERT_EQ(window_.height, 720);
        Xdo({"mousemove", "--window", std::to_string(window_.id), std::to_string(window_.width / 2),
             std::to_string(window_.height / 2)});
        std::this_thread::sleep_for(1000ms);
    }

    // Waits until the game (started with --log) has printed `line`: a busy machine or a slow
    // build stalls in its first frames, while it draws every picture once, and would read a whole
    // click or key press in one frame, or together with the window's taking focus.
    void WaitForLine(const std::string& line, std::chrono::seconds limit = 20s) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (game_.Out().find(line) == std::string::npos &&
               std::chrono::steady_clock::now() < deadline && game_.IsRunning()) {
            std::this_thread::sleep_for(50ms);
        }
    }

    void Xdo(const std::vector<std::string>& args) {
        const ProgramRun run = test::RunWithEnvironment(xdotool_, args, environment_, 3s);
        EXPECT_EQ(run.status, 0) << "xdotool failed: " << run.err;
    }
    void ClickAt(int x, int y) {
        Xdo({"mousemove", "--window", std::to_string(window_.id), std::to_string(x),
             std::to_string(y), "click", "1"});
    }
    // Waits for the game to end by itself after its --seconds (of simulated time: slow frames,
    // as in a sanitizer build, make them longer).
    void WaitForTheEnd(std::chrono::seconds limit = 25s) {
        if (!game_.WaitFor(limit)) {
            game_.Kill();
            FAIL() << "the program was still running long after its --seconds";
        }
        ASSERT_EQ(game_.Status(), 0) << game_.Err();
    }

    std::string xvfbPath_, xdotool_;
    test::Xvfb server_;
    Environment environment_;
    ChildProgram game_;
    WindowGeometry window_;
};

TEST_F(WindowUnderXvfb, MouseClicksInTheWindowReachTheShowcaseButton) {
    TempFolder folder;
    const std::string dump = folder / "state.json";
    StartGame({"--scene", "Showcase", "--seconds", "6", "--size", "1280x720", "--store",
               folder / "s.json", "--dump-state", dump});
    if (HasFatalFailure()) return;
    const int cx = window_.width / 2, cy = window_.height / 2;
    // The button is 240 x 88: the centre counts, a point 20 pixels above its top edge does
    // not, a point near its top right corner does. Clicks landing shifted up or down by the
    // window's place on the screen (40 pixels down) or so would count 3 or 1.
    ClickAt(cx, cy);
    std::this_thread::sleep_for(300ms);
    ClickAt(cx, cy - 44 - 20);
    std::this_thread::sleep_for(300ms);
    ClickAt(cx + 100, cy - 30);
    constexpr int kClicksOnTheButton = 2;

    WaitForTheEnd();
    if (HasFatalFailure()) return;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << "no state dump was written";
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << "the state dump is not JSON";
    EXPECT_EQ(state.value("scene", ""), "Showcase");
    ASSERT_TRUE(state.contains("Showcase")) << state.dump(2);
    ASSERT_TRUE(state["Showcase"].contains("clicks")) << state.dump(2);
    EXPECT_EQ(state["Showcase"]["clicks"], kClicksOnTheButton) << game_.Err();
}

// The launch panel answers the mouse in the window: ROLL OUT (left column, under the system
// log) starts the pad sequence, whose lines the game prints with --log; GO, still locked while
// the rocket is brought and fuelled, does nothing.
TEST_F(WindowUnderXvfb, RollOutInTheWindowStartsThePadSequence) {
    TempFolder folder;
    StartGame({"--scene", "Game", "--seconds", "10", "--size", "1280x720", "--store",
               folder / "s.json", "--log"});
    if (HasFatalFailure()) return;
    WaitForLine("LaunchControl# LaunchPad Team Comms OK");
    // The panel's card spans (12, 420) to (396, 544); its buttons are 84 x 56 from y 462.
    constexpr int kButtonsY = 420 + 42 + 28;
    constexpr int kRollOutX = 12 + 12 + 42, kGoX = kRollOutX + 92;
    ClickAt(kGoX, kButtonsY);
    std::this_thread::sleep_for(300ms);
    ClickAt(kRollOutX, kButtonsY);

    WaitForTheEnd(90s);
    if (HasFatalFailure()) return;
    const std::string out = game_.Out();
    EXPECT_NE(out.find("LaunchControl# Launch reload initiated"), std::string::npos) << out;
    EXPECT_NE(out.find("LaunchControl# Fuel-up initiated"), std::string::npos) << out;
    EXPECT_EQ(out.find("Launch sequence initiated"), std::string::npos) << out;
}

// The mission column right of the system log answers the mouse in the window: AUTO switches the
// autopilot on, which starts the launch by itself (its first step brings the rocket, whose
// fuel-up the game prints with --log), and TASKS opens the mission board over the dashboard.
TEST_F(WindowUnderXvfb, AutoStartsTheLaunchAndTasksOpensTheMissionBoard) {
    TempFolder folder;
    const std::string dump = folder / "state.json";
    StartGame({"--scene", "Game", "--seconds", "16", "--size", "1280x720", "--store",
               folder / "s.json", "--dump-state", dump, "--log"});
    if (HasFatalFailure()) return;
    WaitForLine("LaunchControl# LaunchPad Team Comms OK");
    // The column's 96 x 56 buttons stand at x 404 to 500: TASKS from y 146, AUTO from y 338.
    constexpr int kColumnX = 404 + 48, kTasksY = 146 + 28, kAutoY = 338 + 28;
    ClickAt(kColumnX, kAutoY);
    std::this_thread::sleep_for(300ms);
    ClickAt(kColumnX, kTasksY);

    WaitForTheEnd(90s);
    if (HasFatalFailure()) return;
    const std::string out = game_.Out();
    EXPECT_NE(out.find("LaunchControl# Fuel-up initiated"), std::string::npos) << out;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << "no state dump was written";
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << "the state dump is not JSON";
    EXPECT_EQ(state["StaticsnVariables"]["scene.autopilononoff"], true) << out;
    EXPECT_EQ(test::ObjectActive(state, "Canvas/MissionBoard"), true);
}

// The drone flown by hand in the window, in the training scene (nose to the right, no gravity):
// the key X fires the bottom thrusters (forwards) for two seconds, then the mouse holds the
// dashboard's down-thrust button (the top thrusters, backwards) for two. (Two, so that a busy
// machine's stalled frame cannot swallow a whole press.) Each tick of
// either costs one unit of thruster fuel and changes the speed by the same step, so a drone
// flown by one of them alone ends with as many steps of speed as it used units of fuel; flown by
// both, the steps cancel and the fuel used is well above the speed left. (Fuel and speed, not
// time: a slower build runs fewer ticks a second.)
TEST_F(WindowUnderXvfb, TheDroneFliesOnTheKeysAndTheHeldThrusterButtons) {
    TempFolder folder;
    const std::string dump = folder / "state.json";
    StartGame({"--scene", "Training", "--seconds", "14", "--size", "1280x720", "--store",
               folder / "s.json", "--dump-state", dump, "--log"});
    if (HasFatalFailure()) return;
    // The last line of the crews' start-up reports, a few seconds into the scene: the drone is
    // there and the frames run at their pace.
    WaitForLine("LaunchControl# LaunchPad Team Comms OK");
    Xdo({"keydown", "x"});
    std::this_thread::sleep_for(2000ms);
    Xdo({"keyup", "x"});
    // The thruster block spans (12, 548) to (272, 708): up, down in the middle column.
    constexpr int kDownX = 142, kDownY = 665;
    Xdo({"mousemove", "--window", std::to_string(window_.id), std::to_string(kDownX),
         std::to_string(kDownY), "mousedown", "1"});
    std::this_thread::sleep_for(2000ms);
    Xdo({"mouseup", "1"});

    WaitForTheEnd(60s);
    if (HasFatalFailure()) return;
    const std::string out = game_.Out();
    EXPECT_EQ(out.find("restarting the course"), std::string::npos) << out;
    std::ifstream in(dump);
    ASSERT_TRUE(in) << "no state dump was written";
    const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(state.is_discarded()) << "the state dump is not JSON";
    const nlohmann::json& board = state["StaticsnVariables"];
    // Speed steps left (7.8 units/s^2 for 0.02 s a tick) against the units of fuel used.
    const double steps = std::abs(board["cmdmodxvelocity"].get<double>()) / (7.8 * 0.02);
    const int used = 15000 - board["navigationalThrustersfuel"].get<int>();
    EXPECT_GT(used, 40) << out;
    EXPECT_GT(used - steps, 40) << "only one of the key and the button fired a thruster";
}

// No sound device (ALSA told to use a card that is not there): the game says once, in its own
// words, that it runs silent, and the sound library's own error lines stay off the terminal.
TEST_F(WindowUnderXvfb, WithoutASoundDeviceTheGameSaysOnceThatItRunsSilent) {
    environment_["SDL_AUDIODRIVER"] = "alsa";
    environment_["ALSA_CARD"] = "no-such-card";
    TempFolder folder;
    // Long enough to be seen: a loaded machine may take seconds to find the window.
    StartGame({"--scene", "Showcase", "--seconds", "10", "--size", "1280x720", "--store",
               folder / "s.json"});
    if (HasFatalFailure()) return;
    WaitForTheEnd();
    if (HasFatalFailure()) return;
    const std::string err = game_.Err();
    std::size_t silent = 0;
    for (std::size_t at = err.find("runs silent"); at != std::string::npos;
         at = err.find("runs silent", at + 1)) {
        ++silent;
    }
    EXPECT_EQ(silent, 1u) << err;
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
}

// The game stands still while its window is out of focus (the focus given to the root window,
// as a click on another program would) and while the in-game menu is open (Escape, then Escape
// again): the scene's clock falls behind the loop's run time by about the time it stood still,
// while without a pause the two go together. (A bound well below the two seconds of wall time:
// a slow build runs fewer frames in them.)
class WindowPause : public WindowUnderXvfb {
  protected:
    static constexpr int kRunSeconds = 16;

    // Runs the Game scene for 16 s, does `pause` once its frames run at their pace and `resume`
    // (xdotool's arguments, "WINDOW" for the game's window) two seconds later, and returns the
    // state dump written at the end. (Before the pace, a stalled first frame would read both
    // key presses at once.)
    nlohmann::json RunWithAPause(const std::vector<std::string>& pause,
                                 std::vector<std::string> resume) {
        TempFolder folder;
        const std::string dump = folder / "state.json";
        StartGame({"--scene", "Game", "--seconds", std::to_string(kRunSeconds), "--log", "--size",
                   "1280x720", "--store", folder / "s.json", "--dump-state", dump});
        if (HasFatalFailure()) return {};
        WaitForLine("LaunchControl# LaunchPad Team Comms OK");
        if (HasFatalFailure()) return {};
        Xdo(pause);
        std::this_thread::sleep_for(2000ms);
        for (std::string& arg : resume) {
            if (arg == "WINDOW") arg = std::to_string(window_.id);
        }
        Xdo(resume);
        WaitForTheEnd(60s);
        if (HasFatalFailure()) return {};
        std::ifstream in(dump);
        EXPECT_TRUE(in) << "no state dump was written";
        return nlohmann::json::parse(in, nullptr, false);
    }
    void ExpectTheClockStoodStill(const nlohmann::json& state) {
        ASSERT_TRUE(state.is_object()) << "the state dump is not JSON";
        const double runTime = state.value("runTime", 0.0),
                     sceneTime = state.value("sceneTime", 0.0);
        EXPECT_DOUBLE_EQ(runTime, kRunSeconds);
        EXPECT_GT(runTime - sceneTime, 0.7) << "the scene's clock ran on: " << sceneTime;
        EXPECT_GT(sceneTime, 2.0) << "the game did not go on after the pause";
    }
};

TEST_F(WindowPause, TheGameStandsStillWhileItsWindowIsOutOfFocus) {
    const ProgramRun root = test::RunWithEnvironment(
        xdotool_, {"search", "--maxdepth", "0", "--name", ""}, environment_, 3s);
    ASSERT_EQ(root.status, 0) << root.err;
    const std::string rootId = std::to_string(std::atol(root.out.c_str()));
    const nlohmann::json state = RunWithAPause({"windowfocus", rootId}, {"windowfocus", "WINDOW"});
    if (HasFatalFailure()) return;
    ExpectTheClockStoodStill(state);
}

TEST_F(WindowPause, TheGameStandsStillWhileTheInGameMenuIsOpen) {
    const nlohmann::json state = RunWithAPause({"key", "Escape"}, {"key", "Escape"});
    if (HasFatalFailure()) return;
    ExpectTheClockStoodStill(state);
    EXPECT_EQ(test::ObjectActive(state, "InGameMenu"), false)
        << "the second Escape did not close it";
}

}  // namespace
}  // namespace oy
