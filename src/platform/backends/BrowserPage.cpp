/*
 * Carries messages between the running game and the JavaScript of the page around it. The
 * constructor keeps the loop and drawing context in file-level pointers, so that the C entry
 * points at the end, which the page calls without an object, can work through static methods.
 * Calls to the page go through hooks on Module, each tested first, so a page without a hook is
 * simply not told.
 */
#include "platform/backends/BrowserPage.hpp"

#include <emscripten.h>

#include "platform/AppServices.hpp"
#include "platform/Keyboard.hpp"
#include "platform/Scene.hpp"
#include "platform/SceneObject.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/UiLayout.hpp"
#include "platform/ui/Widget.hpp"

extern "C" void oy_keep_sdl_helpers();  // BrowserPageLibrary.js

namespace oy {
namespace {

// Set and cleared together, so testing g_loop alone also covers g_context.
GameLoop* g_loop = nullptr;
const RenderContext* g_context = nullptr;

}  // namespace

BrowserPage::BrowserPage(GameLoop& loop, const RenderContext& context) {
    g_loop = &loop;
    g_context = &context;
    AppServices::SetQuitAllowed(false);
    oy_keep_sdl_helpers();
}

BrowserPage::~BrowserPage() {
    g_loop = nullptr;
    g_context = nullptr;
}

void BrowserPage::SyncStore() {
    // The page queues copies that overlap, so a save during a copy is copied after it.
    EM_ASM({
        if (Module.oySyncStore) Module.oySyncStore();
    });
}

void BrowserPage::PageHidden() {
    // Saving comes first: a copy started before it would miss what is being saved.
    SettingsStore::Shared().SaveIfDirty();
    SyncStore();
}

void BrowserPage::BackGesture() {
    Keyboard::Tap(Key::Escape);
}

// An unknown path ends early with an empty string. Otherwise the layout walk looks for the widget
// owned by that object and multiplies its rectangle by the canvas scale: at scale 2, a control at
// 10, 20 gives "20.000000 40.000000 ...".
std::string BrowserPage::ControlRect(std::string_view path) {
    const Scene* scene = g_loop ? g_loop->Director().Active() : nullptr;
    const SceneObject* object = scene ? scene->FindByPath(path) : nullptr;
    if (!object) return {};
    std::string found;
    const float scale = g_context->CanvasScale();
    UiLayout::Walk(
        *scene, g_context->CanvasSize(), [&](Widget& widget, const Rect& rect, const WidgetState&) {
            if (&widget.Owner() != object) return;
            found = std::to_string(rect.x * scale) + " " + std::to_string(rect.y * scale) + " " +
                    std::to_string(rect.w * scale) + " " + std::to_string(rect.h * scale);
        });
    return found;
}

void BrowserPage::AfterFrame(GameLoop& loop) {
    // The page holds a screen wake lock while the game asks for the screen to stay on.
    const int awake = loop.KeepsScreenAwake() ? 1 : 0;
    // The initial -1 matches neither state, so the first frame always reports; later frames report
    // changes only.
    if (awake != awake_) {
        awake_ = awake;
        EM_ASM(
            {
                if (Module.oyKeepAwake) Module.oyKeepAwake(!!$0);
            },
            awake);
    }
    const std::uint64_t saves = SettingsStore::Shared().SavesWritten();
    // Comparing counts means several saves within one frame lead to a single copy.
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

// The returned pointer refers to a static string, so the caller must read it before the next call
// overwrites it.
EMSCRIPTEN_KEEPALIVE const char* oy_control_rect(const char* path) {
    static std::string answer;
    answer = oy::BrowserPage::ControlRect(path ? path : "");
    return answer.c_str();
}
}
