// Orbital Yard in the browser: the same run as on the desktop, stepped by the page's frame
// callback instead of a loop (a browser page may not block). The store is the IndexedDB folder
// the page mounted at /persist.

#include <emscripten.h>

#include <memory>

#include "app/Application.hpp"
#include "app/ProgramRun.hpp"
#include "platform/backends/BrowserPage.hpp"

namespace {

constexpr double kFrameMs = 1000.0 / 30.0;
// A display's frame callbacks do not land exactly on our 30-a-second beat: a callback up to
// half a 60-Hz frame early still runs the game frame, so a 60-Hz display gives every other one.
constexpr double kEarlyMs = 8.0;
// Far behind (a stalled tab): start the beat again rather than racing to catch up.
constexpr double kGiveUpMs = 250.0;

std::unique_ptr<oy::ProgramRun> g_run;
std::unique_ptr<oy::BrowserPage> g_page;
double g_nextFrame = 0;

void Frame() {
    const double now = emscripten_get_now();
    if (now < g_nextFrame - kEarlyMs) return;
    g_nextFrame = g_nextFrame + kFrameMs < now - kGiveUpMs ? now : g_nextFrame + kFrameMs;
    if (!g_run->Step()) {
        oy::RunReport report;
        g_run->Finish(report);
        emscripten_cancel_main_loop();
        return;
    }
    g_page->FrameTook(emscripten_get_now() - now);
}

}  // namespace

int main() {
    int status = 0;
    g_run = oy::StartApplication({"--store", "/persist/settings.json"}, status);
    if (!g_run) return status;
    if (!g_run->HasWindow()) return 1;
    g_page = std::make_unique<oy::BrowserPage>(g_run->Loop(), g_run->WindowContext());
    g_run->Loop().AddListener(*g_page);
    g_nextFrame = emscripten_get_now();
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
