#pragma once
// The game in a window: an SDL window with its accelerated renderer (SDL falls back to its
// software renderer where there is no GPU), resizable and high-DPI aware, full screen on F11.
// Each frame it first takes the window's events (keys to the Keyboard, mouse and fingers to the
// interface, each finger its own pointer; SDL's mouse events made from touches are switched off
// so a tap does not arrive twice), then, after the frame has run, draws it and shows it.
// The loop around it keeps 30 frames per second of real time.
//
// The window's and the app's events pause the loop (see GameLoop::SetPaused): losing the focus,
// being hidden or minimised, going to the background; a dim veil saying "PAUSED" then lies over
// the scene. A phone's Back arrives as the Escape key.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/GameLoop.hpp"
#include "platform/Math.hpp"
#include "platform/render/Color.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/ui/TextCache.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace oy {

class RenderContext;
class UiInput;

class Window : public FrameListener {
  public:
    // Opens the window at a first size in pixels; null with `error` set (one line) when there is
    // no display or SDL cannot open one.
    static std::unique_ptr<Window> Open(int width, int height, UiInput& input, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void BeforeFrame(GameLoop& loop) override;
    void AfterFrame(GameLoop& loop) override;

    // The player closed the window.
    bool CloseRequested() const { return closeRequested_; }
    void ToggleFullScreen();

    RenderContext& Context() { return *context_; }
    const RenderContext& Context() const { return *context_; }
    SDL_Window* Native() const { return window_; }

  private:
    Window(SDL_Window* window, SDL_Renderer* renderer, UiInput& input);
    void HandleEvent(const SDL_Event& event, GameLoop& loop);
    void HandleWindowEvent(std::uint8_t windowEvent, GameLoop& loop);
    void LetGoOfEverything();
    void DrawPauseVeil();
    void Pointer(Scene* scene, long id, int phase, Vec2 outputPixels);
    Vec2 CanvasFromOutput(Vec2 outputPixels) const;

    // The veil over a paused game: dark enough that the game reads as stopped, light enough to
    // show where it stopped; the word large enough to read across a room.
    static constexpr Color kVeilColor{0, 0, 0, 0.55f};
    static constexpr float kPausedTextSize = 72;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    UiInput& input_;
    std::unique_ptr<RenderContext> context_;
    SceneRenderer sceneRenderer_;
    bool closeRequested_ = false;
    bool mouseDown_ = false;
    TextCache pausedText_;
};

}  // namespace oy
