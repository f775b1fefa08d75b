#include "platform/backends/BrowserPage.hpp"

#include <emscripten.h>

#include "platform/Keyboard.hpp"
#include "platform/SettingsStore.hpp"

extern "C" void oy_keep_sdl_helpers();  // BrowserPageLibrary.js

namespace oy {
namespace {

bool g_backPending = false;

}  // namespace

BrowserPage::BrowserPage() {
    oy_keep_sdl_helpers();
}

BrowserPage::~BrowserPage() = default;

void BrowserPage::SyncStore() {
    // The page queues copies that overlap, so a save during a copy is copied after it.
    EM_ASM({
        if (Module.oySyncStore) Module.oySyncStore();
    });
}

void BrowserPage::PageHidden() {
    SettingsStore::Shared().SaveIfDirty();
    SyncStore();
}

void BrowserPage::BackGesture() {
    g_backPending = true;
}

void BrowserPage::BeforeFrame(GameLoop&) {
    // A gesture's press lasts one frame: down in this frame, let go at the start of the next.
    if (escapeHeld_) {
        Keyboard::SetHeld(Key::Escape, false);
        escapeHeld_ = false;
    }
    if (g_backPending) {
        Keyboard::SetHeld(Key::Escape, true);
        escapeHeld_ = true;
        g_backPending = false;
    }
}

void BrowserPage::AfterFrame(GameLoop&) {
    const std::uint64_t saves = SettingsStore::Shared().SavesWritten();
    if (saves != synced_) {
        synced_ = saves;
        SyncStore();
    }
}

void BrowserPage::FrameTook(double milliseconds) {
    EM_ASM(
        {
            if (Module.oyFrame) Module.oyFrame($0);
        },
        milliseconds);
}

}  // namespace oy

extern "C" {

EMSCRIPTEN_KEEPALIVE void oy_page_hidden() {
    oy::BrowserPage::PageHidden();
}

EMSCRIPTEN_KEEPALIVE void oy_back() {
    oy::BrowserPage::BackGesture();
}
}
