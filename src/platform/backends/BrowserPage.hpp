#pragma once
// What the web page around the browser build needs from the game, and what it hands in.
//
// The settings store's folder (/persist) is an IndexedDB-backed folder the page mounts and
// reads back before the game starts; files written there live in memory until the page copies
// them to IndexedDB. The store writes its file through a temporary and a rename as everywhere, so
// a copy taken at any moment holds a whole file; this listener asks the page for a copy after
// every save, and the page asks for a save and a copy when it is hidden or closed.
//
// The page's back gesture arrives as a press of Escape in the next frame, which opens (or closes)
// the in-game menu as the key does; the main menu's Exit does nothing here (a page has nothing
// to quit to). Each frame's cost in milliseconds is handed to the page,
// which keeps the figures for its load and frame-time measurements. The browser tests tap the
// controls where a player sees them: the page asks where a control is drawn, in canvas pixels.
// The game's wish to keep the screen on becomes the page's screen wake lock.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/GameLoop.hpp"

namespace oy {

class RenderContext;

class BrowserPage : public FrameListener {
  public:
    // `context` is the window's drawing context (its canvas size and scale).
    BrowserPage(GameLoop& loop, const RenderContext& context);
    ~BrowserPage() override;

    void AfterFrame(GameLoop& loop) override;

    // The time one frame took to run and draw, in milliseconds.
    void FrameTook(double milliseconds);

    // From the page: it is being hidden or closed (save now and copy), the back gesture.
    static void PageHidden();
    static void BackGesture();
    // "x y width height" in canvas pixels of the control at `path` as drawn now; "" when the
    // active scene has no such control on the screen.
    static std::string ControlRect(std::string_view path);

  private:
    static void SyncStore();

    std::uint64_t synced_ = 0;
    int awake_ = -1;  // the wake lock last asked of the page: -1 never, 0 released, 1 held
};

}  // namespace oy
