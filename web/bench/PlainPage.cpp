// The load benchmark's yardstick: the smallest SDL2 program with SDL2_ttf that draws a text and a
// few rectangles every frame, built for the browser as the game is. What it weighs and how soon
// it draws is what the libraries and Emscripten cost before any game code is added.

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <cstdio>

extern "C" void oy_keep_sdl_helpers();  // src/platform/backends/BrowserPageLibrary.js

namespace {

constexpr int kWidth = 1280;  // canvas pixels, the tests' desktop size
constexpr int kHeight = 720;
constexpr int kFontPoints = 48;

SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_text = nullptr;
SDL_Rect g_textRect{};
int g_frame = 0;

void Frame() {
    const double started = emscripten_get_now();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(g_renderer, 5, 7, 13, 255);
    SDL_RenderClear(g_renderer);
    // Four bars that move, so every frame draws something new.
    for (int i = 0; i < 4; ++i) {
        const SDL_Rect bar{(g_frame * (i + 1)) % kWidth, 420 + i * 60, 200, 40};
        SDL_SetRenderDrawColor(g_renderer, static_cast<Uint8>(60 * i + 60), 140, 220, 255);
        SDL_RenderFillRect(g_renderer, &bar);
    }
    SDL_RenderCopy(g_renderer, g_text, nullptr, &g_textRect);
    SDL_RenderPresent(g_renderer);
    ++g_frame;
    // The page's frame figures, as the game reports them (BrowserPage::FrameTook).
    EM_ASM(
        {
            if (Module.oyFrame) Module.oyFrame($0);
        },
        emscripten_get_now() - started);
}

}  // namespace

int main() {
    SDL_SetMainReady();
    oy_keep_sdl_helpers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
        std::printf("plain page: SDL could not start: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Plain SDL2 page", SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, kWidth, kHeight, 0);
    g_renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    TTF_Font* font = TTF_OpenFont("/DejaVuSans.ttf", kFontPoints);
    if (!g_renderer || !font) {
        std::printf("plain page: no renderer or font: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, "Plain SDL2 page", SDL_Color{240, 240, 255, 255});
    g_text = SDL_CreateTextureFromSurface(g_renderer, surface);
    g_textRect = SDL_Rect{80, 160, surface->w, surface->h};
    SDL_FreeSurface(surface);
    emscripten_set_main_loop(Frame, 0, 1);
    return 0;
}
