/*
 * Copies a renderer's pixels back into memory, either for a PNG file or as a plain array of
 * pixels. The free function does the saving for any renderer; the off-screen target owns a surface
 * and a software renderer on it, and hands that renderer to the same function. Failures to create
 * or save are logged.
 */
#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#ifndef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "platform/DebugLog.hpp"

namespace oy {

bool SavePng(SDL_Renderer* renderer, int width, int height, const std::string& file) {
    if (!renderer || width <= 0 || height <= 0) {
        DebugLog::Write("Screenshot " + file + " not written: there is no picture to save.");
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) {
        DebugLog::Write("Screenshot " + file + " not written: " + SDL_GetError());
        return false;
    }
    // The surface's own pitch is passed because its rows may be padded beyond width * 3 bytes.
    bool saved = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                      surface->pitch) == 0;
#ifdef __EMSCRIPTEN__
    // The browser build has no PNG writer (the page's own canvas is the screenshot there).
    saved = false;
    // Sets SDL's error text so the shared failure message below has a reason to print.
    SDL_SetError("the browser build writes no PNG files");
#else
    if (saved) saved = IMG_SavePNG(surface, file.c_str()) == 0;
#endif
    if (!saved) {
        DebugLog::Write("Screenshot " + file + " not written: " + SDL_GetError() +
                        " (is the folder there and writable?)");
    }
    SDL_FreeSurface(surface);
    return saved;
}

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    // ARGB8888 is the format SDL's software blitters handle fastest.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Without a surface renderer_ stays null, so the one check below covers both failures.
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        DebugLog::Write("No off-screen picture of " + std::to_string(width) + "x" +
                        std::to_string(height) + ": " + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    // The renderer goes first, since it draws into the surface.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenTarget::SavePng(const std::string& file) const {
    return oy::SavePng(renderer_, width_, height_, file);
}

std::vector<std::uint32_t> OffscreenTarget::ReadPixels() const {
    std::vector<std::uint32_t> pixels;
    if (!renderer_) return pixels;
    pixels.resize(static_cast<std::size_t>(width_) * height_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                             width_ * 4) != 0) {
        // A failed read gives an empty vector, the same answer as having no renderer, rather than
        // a picture of zeros.
        pixels.clear();
    }
    return pixels;
}

}  // namespace oy
