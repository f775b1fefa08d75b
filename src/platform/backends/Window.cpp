#include "platform/backends/Window.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/AppServices.hpp"
#include "platform/DebugLog.hpp"
#include "platform/Keyboard.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/ui/PointerEvent.hpp"
#include "platform/ui/UiInput.hpp"
#include "platform/ui/UiPainter.hpp"

namespace oy {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_w:
            return Key::W;
        case SDLK_x:
            return Key::X;
        case SDLK_a:
            return Key::A;
        case SDLK_d:
            return Key::D;
        case SDLK_q:
            return Key::Q;
        case SDLK_e:
            return Key::E;
        case SDLK_s:
            return Key::S;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:  // a phone's Back opens the in-game menu, as Escape does
            return Key::Escape;
        case SDLK_F11:
            return Key::F11;
        default:
            return std::nullopt;
    }
}

// On a Linux or BSD desktop a window needs an X or Wayland display; without one SDL's own word
// for it ("No available video device") says little. Empty when a display may be there.
std::string MissingDisplay() {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    // A chosen video driver (offscreen, KMS) needs neither.
    if (!set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
#endif
    return {};
}

bool OpenInBrowser(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(int width, int height, UiInput& input, std::string& error) {
    // A tap must reach the interface once, as a finger, not again as a made-up mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the window to the front is a click on the game, as a player expects.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A phone's Back comes to the game as a key instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    error = MissingDisplay();
    if (!error.empty()) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window =
        SDL_CreateWindow("Orbital Yard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 480, 270);
    return std::unique_ptr<Window>(new Window(window, renderer, input));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, UiInput& input)
    : window_(window),
      renderer_(renderer),
      input_(input),
      context_(std::make_unique<RenderContext>(renderer)) {
    AppServices::SetUrlOpener(&OpenInBrowser);
    pausedText_.SetText("PAUSED");
    pausedText_.SetSize(kPausedTextSize);
    pausedText_.SetBold(true);
    pausedText_.SetAlign(TextAlign::Center);
}

Window::~Window() {
    AppServices::SetUrlOpener(nullptr);
    context_.reset();  // its textures go before their renderer
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ToggleFullScreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::BeforeFrame(GameLoop& loop) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    context_->SetOutputSize(width, height);
    // A game scene asks to keep the screen awake while it is played (not in the background).
    if (loop.KeepsScreenAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, loop);
}

Vec2 Window::CanvasFromOutput(Vec2 outputPixels) const {
    const float scale = context_->CanvasScale();
    return {outputPixels.x / scale, outputPixels.y / scale};
}

void Window::Pointer(Scene* scene, long id, int phase, Vec2 outputPixels) {
    if (!scene) return;
    PointerEvent pointer;
    pointer.id = id;
    pointer.phase = static_cast<PointerPhase>(phase);
    pointer.position = CanvasFromOutput(outputPixels);
    input_.SetCanvasPixelsPerDip(context_->CanvasPixelsPerDip());
    input_.Handle(*scene, pointer, context_->CanvasSize());
}

void Window::LetGoOfEverything() {
    // Lifting nothing would leave thrusters firing: let go of every pointer and key.
    input_.CancelAll(context_->CanvasSize());
    mouseDown_ = false;
    Keyboard::ReleaseAll();
}

void Window::HandleEvent(const SDL_Event& event, GameLoop& loop) {
    Scene* scene = loop.Director().Active();
    // Mouse coordinates are window points; the output may have more pixels (high DPI).
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(window_, &windowW, &windowH);
    const float toOutputX = static_cast<float>(context_->Width()) / static_cast<float>(windowW);
    const float toOutputY = static_cast<float>(context_->Height()) / static_cast<float>(windowH);
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) {
                const bool down = event.type == SDL_KEYDOWN;
                if (*key == Key::F11 && down && !event.key.repeat) ToggleFullScreen();
                if (down) {
                    Keyboard::Press(*key);
                } else {
                    Keyboard::Release(*key);
                }
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
            Pointer(scene, PointerEvent::kMouse,
                    static_cast<int>(mouseDown_ ? PointerPhase::Down : PointerPhase::Up),
                    {static_cast<float>(event.button.x) * toOutputX,
                     static_cast<float>(event.button.y) * toOutputY});
            break;
        case SDL_MOUSEMOTION:
            if (!mouseDown_) break;
            Pointer(scene, PointerEvent::kMouse, static_cast<int>(PointerPhase::Move),
                    {static_cast<float>(event.motion.x) * toOutputX,
                     static_cast<float>(event.motion.y) * toOutputY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Move;
            // Finger ids are small non-negative numbers; the mouse and scripts use negatives.
            const long id = static_cast<long>(event.tfinger.fingerId & 0x3fffffff);
            Pointer(scene, id, static_cast<int>(phase),
                    {event.tfinger.x * static_cast<float>(context_->Width()),
                     event.tfinger.y * static_cast<float>(context_->Height())});
            break;
        }
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window.event, loop);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            LetGoOfEverything();
            loop.SetPaused(PauseReason::Background, true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            loop.SetPaused(PauseReason::Background, false);
            break;
        case SDL_APP_TERMINATING:
            // The system ends the app without a way back: keep what was played.
            SettingsStore::Shared().SaveIfDirty();
            break;
        default:
            break;
    }
}

void Window::HandleWindowEvent(std::uint8_t windowEvent, GameLoop& loop) {
    switch (windowEvent) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            LetGoOfEverything();
            loop.SetPaused(PauseReason::Focus, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            loop.SetPaused(PauseReason::Focus, false);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            loop.SetPaused(PauseReason::Hidden, true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            loop.SetPaused(PauseReason::Hidden, false);
            break;
        default:
            break;
    }
}

void Window::DrawPauseVeil() {
    UiPainter painter(*context_);
    const Vec2 canvas = painter.CanvasSize();
    painter.FillRect({0, 0, canvas.x, canvas.y}, kVeilColor);
    pausedText_.Draw(painter, {0, 0, canvas.x, canvas.y}, TextVAlign::Middle, Color{});
}

void Window::AfterFrame(GameLoop& loop) {
    sceneRenderer_.FollowSceneLoads(loop.Director().LoadCount(), *context_);
    const Scene* scene = loop.Director().Active();
    context_->ResetDrawCalls();
    if (scene) {
        sceneRenderer_.Draw(*scene, *context_);
    } else {
        context_->Clear(Color::Black());
    }
    // The in-game menu shows itself; a pause of the application says so over the scene.
    if (loop.IsPausedByApplication()) DrawPauseVeil();
    SDL_RenderPresent(renderer_);
}

}  // namespace oy
