/*
 * Keeps the game's requests to its host in one process-wide record, which the setters change and
 * the getters read back. Quitting is only a flag for the host to poll. Opening an address is the
 * one request that acts at once, through the installed opener if there is one.
 */
#include "platform/AppServices.hpp"

#include "platform/DebugLog.hpp"

namespace oy {
namespace {

struct ServiceState {
    int frameRate = 30;
    bool keepAwake = false;
    bool quit = false;
    bool quitAllowed = true;
    std::string lastUrl;
    AppServices::UrlOpener opener = nullptr;
};

ServiceState& State() {
    static ServiceState state;
    return state;
}

}  // namespace

void AppServices::SetTargetFrameRate(int framesPerSecond) {
    State().frameRate = framesPerSecond;
}
int AppServices::TargetFrameRate() {
    return State().frameRate;
}
void AppServices::SetKeepScreenAwake(bool awake) {
    State().keepAwake = awake;
}
bool AppServices::KeepScreenAwake() {
    return State().keepAwake;
}
void AppServices::Quit() {
    if (!State().quitAllowed) {
        DebugLog::Write("Quit ignored: a web page has nothing to quit to (close the tab instead)");
        return;
    }
    State().quit = true;
}
// Refusing affects later Quit() calls only; a request already recorded stays set.
void AppServices::SetQuitAllowed(bool allowed) {
    State().quitAllowed = allowed;
}
bool AppServices::QuitRequested() {
    return State().quit;
}

void AppServices::OpenUrl(std::string_view url) {
    if (!(url.starts_with("https://") || url.starts_with("http://"))) {
        DebugLog::Write("refused to open \"" + std::string(url) + "\": only web addresses open");
        return;
    }
    ServiceState& state = State();
    // Recorded before the opener runs, so LastOpenedUrl() also reports an address the opener
    // failed to open, while a refused one leaves the previous entry.
    state.lastUrl = url;
    if (state.opener && !state.opener(state.lastUrl)) {
        DebugLog::Write("could not open " + state.lastUrl + " in the browser");
    }
}

const std::string& AppServices::LastOpenedUrl() {
    return State().lastUrl;
}
void AppServices::SetUrlOpener(UrlOpener opener) {
    State().opener = opener;
}
// This also removes the installed opener and permits quitting again.
void AppServices::Reset() {
    State() = ServiceState{};
}

}  // namespace oy
