// Benchmarks of drawing.
//
//   BM_Frame_Software_1280x720   one frame of a busy scene drawn by SDL's software renderer into
//                                a surface (OffscreenTarget), the way headless screenshots draw:
//                                300 sprites, 60 widgets (panels, buttons, labels, sliders,
//                                images), 5 particle effects holding 500 live particles
//                                (part:0), or its sprites, particles or widgets alone (1, 2, 3)
//   BM_Frame_Window              the same frame in a real window: SDL_CreateWindow and
//                                SDL_CreateRenderer (accelerated, falling back to software as the
//                                game's window does), drawn and presented; needs a display, so
//                                run it under `xvfb-run -a` on a machine without one
//   BM_RasterizeBusyArt          RasterizeArt of one busy 512x512 art
//
// Counters: ms_per_frame (wall clock), draw_calls (RenderContext::DrawCalls() of a frame),
// text_rasters_per_frame (texts rasterised again while nothing about them changed: 0 expected),
// textures and texture_mib (the context's live textures and their memory after the last frame:
// the same for any number of frames), and the scene's sprites, widgets and live particles. The
// window line names the renderer SDL picked in its label.
//
// Before the benchmarks, a check goes to standard error (standard output stays clean for
// --benchmark_format=json): over 310 frames of the widgets (two sweeps of unused textures), a
// label whose text changes every frame is rasterised once a frame, one whose colour changes and
// every other text not once more, and the live textures and their bytes end where they began.
//
// --oy_save_frame=FILE.png writes the software frame to look at.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "platform/render/Art.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ParticleEffect.hpp"
#include "platform/render/ParticlePresets.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/TextCache.hpp"
#include "platform/ui/TextLabel.hpp"

namespace {

using oy::Color;
using oy::Vec2;

constexpr std::uint32_t kSeed = 20260114u;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 300;
constexpr int kPanels = 6;
constexpr int kParticleEffects = 5;
constexpr int kParticlesPerEffect = 100;
constexpr int kWarmUpFrames = 3;
// Past two sweeps of unused textures, which must leave the texts' textures alone.
constexpr int kCheckedFrames = 2 * oy::SceneRenderer::kSweepEvery + 10;

std::string g_saveFrame;

// ---------------------------------------------------------------------------------------------
// Arts of the scene, in world units with the pivot at (0, 0).

std::vector<oy::ArtRef> SpriteArts() {
    std::vector<oy::ArtRef> arts;
    auto hull = std::make_shared<oy::Art>("bench.hull");
    hull->Polygon({{-0.3f, -1.2f}, {0.3f, -1.2f}, {0.3f, 0.8f}, {0, 1.3f}, {-0.3f, 0.8f}},
                  Color::Hex(0xf2f2f2))
        .Polygon({{-0.3f, -1.2f}, {-0.6f, -1.4f}, {-0.3f, -0.5f}}, Color::Hex(0xd0402a))
        .Polygon({{0.3f, -1.2f}, {0.6f, -1.4f}, {0.3f, -0.5f}}, Color::Hex(0xd0402a))
        .Rect({-0.3f, -0.2f}, {0.3f, 0.1f}, Color::Hex(0x2a5bd0))
        .Circle({0, 0.5f}, 0.14f, Color::Hex(0x9fd3ff), Color::Hex(0x2a4a70));
    arts.push_back(hull);
    auto panel = std::make_shared<oy::Art>("bench.satellite");
    panel->Rect({-1.4f, -0.25f}, {-0.35f, 0.25f}, Color::Hex(0x2b4f9e), Color::Hex(0x16306a))
        .Rect({0.35f, -0.25f}, {1.4f, 0.25f}, Color::Hex(0x2b4f9e), Color::Hex(0x16306a))
        .Rect({-0.36f, -0.4f}, {0.36f, 0.4f}, Color::Hex(0xc8c2a8))
        .Line({-1.4f, 0}, {1.4f, 0}, 0.03f, Color::Hex(0x8090b0));
    arts.push_back(panel);
    auto rock = std::make_shared<oy::Art>("bench.rock");
    rock->Polygon({{{-0.8f, -0.3f}, Color::Hex(0x6d6258)},
                   {{-0.2f, -0.8f}, Color::Hex(0x544a42)},
                   {{0.7f, -0.5f}, Color::Hex(0x5c5249)},
                   {{0.8f, 0.3f}, Color::Hex(0x8a7f73)},
                   {{0.1f, 0.8f}, Color::Hex(0x9a8f83)},
                   {{-0.6f, 0.5f}, Color::Hex(0x7a6f64)}})
        .Circle({0.2f, 0.1f}, 0.18f, Color::Hex(0x4a4038));
    arts.push_back(rock);
    auto cloud = std::make_shared<oy::Art>("bench.cloud");
    cloud->Circle({-0.9f, 0}, 0.6f, Color::White().WithAlpha(0.85f))
        .Circle({0, 0.25f}, 0.8f, Color::White().WithAlpha(0.85f))
        .Circle({0.9f, 0}, 0.55f, Color::White().WithAlpha(0.85f));
    arts.push_back(cloud);
    auto light = std::make_shared<oy::Art>("bench.light");
    light->Glow({0, 0}, 1.0f, Color::Hex(0xffd27a, 0.9f)).Circle({0, 0}, 0.15f, Color::White());
    arts.push_back(light);
    auto deck = std::make_shared<oy::Art>("bench.deck");
    deck->Rect({-2, -0.3f}, {2, 0.3f}, Color::Hex(0x9aa3ad), Color::Hex(0x5b636c))
        .Line({-1.8f, 0.3f}, {-1.2f, 0.9f}, 0.06f, Color::Hex(0xd8d8d8))
        .Line({1.8f, 0.3f}, {1.2f, 0.9f}, 0.06f, Color::Hex(0xd8d8d8));
    arts.push_back(deck);
    return arts;
}

// A small icon for interface images, in logical pixels.
oy::ArtRef IconArt() {
    auto icon = std::make_shared<oy::Art>("bench.icon");
    icon->Circle({24, 24}, 22, Color::Hex(0x3ec1ff), Color::Hex(0x1a5c9a))
        .Polygon({{14, 16}, {36, 24}, {14, 32}}, Color::White())
        .SetPixelsPerUnit(2);
    return icon;
}

// ---------------------------------------------------------------------------------------------
// The busy scene, built directly (no director): a camera, sprites over the whole view, particle
// effects at steady state, and six dashboard panels of widgets.

// What a scene holds: everything, or one of its three parts alone.
enum Parts : int { kAll = 0, kSpritesOnly = 1, kParticlesOnly = 2, kWidgetsOnly = 3 };

struct BusyScene {
    oy::Scene scene{"RenderBench"};
    std::vector<oy::ParticleEffect*> effects;
    std::vector<oy::TextLabel*> labels;
    std::vector<oy::Button*> buttons;
    std::vector<oy::Slider*> sliders;
    int sprites = 0;
    int widgets = 0;

    explicit BusyScene(int parts = kAll) {
        oy::Random::Seed(kSeed);
        oy::SceneObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.Add<oy::Camera>(11.5f).SetBackground(Color::Hex(0x0b1a3a));
        if (parts == kAll || parts == kSpritesOnly) AddSprites();
        if (parts == kAll || parts == kParticlesOnly) AddEffects();
        if (parts == kAll || parts == kWidgetsOnly) AddPanels();
    }

    long LiveParticles() const {
        long live = 0;
        for (const oy::ParticleEffect* effect : effects) live += static_cast<long>(effect->Count());
        return live;
    }

  private:
    void AddSprites() {
        const std::vector<oy::ArtRef> arts = SpriteArts();
        // The camera shows 23 units high and about 41 wide.
        for (int i = 0; i < kSprites; ++i) {
            oy::SceneObject& object = scene.CreateObject("Sprite");
            object.transform.SetPosition(
                {oy::Random::Range(-20.0f, 20.0f), oy::Random::Range(-11.0f, 11.0f), 0});
            object.transform.SetAngle(oy::Random::Range(0.0f, 360.0f));
            const float scale = oy::Random::Range(0.6f, 1.8f);
            object.transform.SetLocalScale({scale, scale, 1});
            const auto art = static_cast<std::size_t>(i) % arts.size();
            oy::Sprite& sprite = object.Add<oy::Sprite>(arts[art], static_cast<int>(art) % 3);
            sprite.SetAdditive(art == 4);
            sprite.SetColor({1, 1, 1, oy::Random::Range(0.7f, 1.0f)});
            ++sprites;
        }
    }

    void AddEffects() {
        const oy::ParticleSettings presets[kParticleEffects] = {
            oy::ParticlePresets::Flame(2), oy::ParticlePresets::Smoke(1.5f),
            oy::ParticlePresets::Ember(2), oy::ParticlePresets::Dust(1.5f),
            oy::ParticlePresets::Thruster(3)};
        for (int i = 0; i < kParticleEffects; ++i) {
            oy::ParticleSettings settings = presets[i];
            settings.maxParticles = kParticlesPerEffect;
            // Emit faster than particles die, so every effect stays full.
            const float meanLife = 0.5f * (settings.lifetimeMin + settings.lifetimeMax);
            settings.emissionRate = 2.0f * kParticlesPerEffect / meanLife;
            settings.looping = true;
            oy::SceneObject& object = scene.CreateObject("Effect");
            object.transform.SetPosition({-16.0f + 8.0f * static_cast<float>(i), 4, 0});
            oy::ParticleEffect& effect = object.Add<oy::ParticleEffect>(settings);
            effect.Play();
            for (int step = 0; step < 5 * 30; ++step) effect.Simulate(oy::Clock::kFrameDelta);
            effects.push_back(&effect);
        }
    }

    void AddPanels() {
        static const char* const kButtonTexts[] = {"Launch", "Abort",     "Stage",
                                                   "Dock",   "Autopilot", "Menu"};
        static const char* const kLabelTexts[] = {"Altitude 1532 m", "Speed 30.0 m/s",
                                                  "Fuel 74 %",       "Signal strong",
                                                  "Stage 2 of 3",    "Build 3 / 7"};
        const oy::Anchor anchors[kPanels] = {oy::Anchor::TopLeft,  oy::Anchor::Top,
                                             oy::Anchor::TopRight, oy::Anchor::BottomLeft,
                                             oy::Anchor::Bottom,   oy::Anchor::BottomRight};
        const oy::ArtRef icon = IconArt();
        oy::SceneObject& canvas = scene.CreateObject("Canvas");
        for (int p = 0; p < kPanels; ++p) {
            const Vec2 offset{p % 3 == 0   ? 16.0f
                              : p % 3 == 2 ? -16.0f
                                           : 0.0f,
                              p < 3 ? 16.0f : -16.0f};
            oy::SceneObject& panelObject = scene.CreateObject("Panel", &canvas);
            oy::Image& panel = panelObject.Add<oy::Image>(Color::Hex(0x101c30, 0.78f));
            panel.Place(anchors[p], offset, {340, 210});
            panel.SetCornerRadius(18);
            panel.SetBorder(2, Color::Hex(0x5f86c0, 0.6f));
            ++widgets;
            auto child = [&](const char* name) -> oy::SceneObject& {
                return scene.CreateObject(name, &panelObject);
            };
            for (int b = 0; b < 2; ++b) {
                oy::Button& button = child("Button").Add<oy::Button>(kButtonTexts[(p * 2 + b) % 6]);
                button.Place(oy::Anchor::TopLeft, {14.0f + 160.0f * static_cast<float>(b), 140},
                             {150, 56});
                button.SetColor(b == 0 ? Color::Hex(0x2f9e5a) : Color::Hex(0xc0392b));
                button.SetFontSize(22);
                button.SetBold(true);
                buttons.push_back(&button);
                ++widgets;
            }
            for (int l = 0; l < 3; ++l) {
                oy::TextLabel& label = child("Label").Add<oy::TextLabel>(kLabelTexts[(p + l) % 6],
                                                                         l == 0 ? 26.0f : 20.0f);
                label.Place(oy::Anchor::TopLeft, {70, 12.0f + 30.0f * static_cast<float>(l)},
                            {250, 28});
                label.SetShadowColor(Color::Black().WithAlpha(0.5f));
                labels.push_back(&label);
                ++widgets;
            }
            for (int s = 0; s < 2; ++s) {
                oy::Slider& slider = child("Slider").Add<oy::Slider>(
                    0.0f, 1.0f, 0.3f + 0.3f * static_cast<float>(s));
                slider.Place(oy::Anchor::TopLeft, {14, 106.0f + 16.0f * static_cast<float>(s)},
                             {312, s == 0 ? 18.0f : 10.0f});
                slider.SetFillColor(Color::Hex(s == 0 ? 0x3ec1ff : 0xf5b041));
                if (s == 1) {  // a gauge
                    slider.SetInteractable(false);
                    slider.SetHandleVisible(false);
                }
                sliders.push_back(&slider);
                ++widgets;
            }
            oy::Image& picture = child("Icon").Add<oy::Image>(Color::White(), icon);
            picture.Place(oy::Anchor::TopLeft, {14, 14}, {48, 48});
            picture.SetKeepsAspect(true);
            oy::Image& badge = child("Badge").Add<oy::Image>(Color::Hex(0xf5b041, 0.9f));
            badge.Place(oy::Anchor::TopLeft, {14, 70}, {48, 24});
            badge.SetCornerRadius(8);
            widgets += 2;
        }
    }
};

void DrawFrame(oy::SceneRenderer& renderer, const oy::Scene& scene, oy::RenderContext& context) {
    context.ResetDrawCalls();
    renderer.Draw(scene, context);
    SDL_RenderFlush(context.Native());  // batched commands are drawn inside the frame
}

void Report(benchmark::State& state, const BusyScene& busy, const oy::RenderContext& context,
            double seconds, long rasters) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / frames : 0.0;
    state.counters["draw_calls"] = context.DrawCalls();
    state.counters["text_rasters_per_frame"] =
        frames > 0 ? static_cast<double>(rasters) / frames : 0.0;
    state.counters["textures"] = static_cast<double>(context.LiveTextures());
    state.counters["texture_mib"] = static_cast<double>(context.TextureBytes()) / (1 << 20);
    state.counters["sprites"] = busy.sprites;
    state.counters["widgets"] = busy.widgets;
    state.counters["particles"] = static_cast<double>(busy.LiveParticles());
}

// Times frames drawn by `present` after a few warm-up frames (arts and texts are rasterised on
// first use; that is not the frame's cost).
template <class Present>
void RunFrames(benchmark::State& state, const BusyScene& busy, oy::RenderContext& context,
               Present present) {
    oy::SceneRenderer renderer;
    for (int i = 0; i < kWarmUpFrames; ++i) {
        DrawFrame(renderer, busy.scene, context);
        present();
    }
    const long rastersBefore = oy::TextCache::TotalRasterCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        DrawFrame(renderer, busy.scene, context);
        present();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Report(state, busy, context, seconds, oy::TextCache::TotalRasterCount() - rastersBefore);
}

void BM_Frame_Software_1280x720(benchmark::State& state) {
    oy::OffscreenTarget target(kWidth, kHeight);
    if (!target.IsValid()) {
        state.SkipWithError("no off-screen software renderer");
        return;
    }
    oy::RenderContext context(target.Renderer());
    BusyScene busy(static_cast<int>(state.range(0)));
    RunFrames(state, busy, context, [] {});
}
// Argument 0: the whole frame; 1, 2, 3: its sprites, particles or widgets alone (over the
// cleared background), to show where a frame's time goes.
BENCHMARK(BM_Frame_Software_1280x720)
    ->ArgName("part")
    ->Arg(kAll)
    ->Arg(kSpritesOnly)
    ->Arg(kParticlesOnly)
    ->Arg(kWidgetsOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A window of the size the game opens, shown; closes with the benchmark.
class BenchWindow {
  public:
    BenchWindow() {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error_ = std::string("no video: ") + SDL_GetError();
            return;
        }
        video_ = true;
        window_ = SDL_CreateWindow("Orbital Yard render benchmark", SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
        if (!window_) {
            error_ = std::string("no window: ") + SDL_GetError();
            return;
        }
        // As the game's window: accelerated where there is one, else SDL's software renderer.
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            error_ = std::string("no renderer: ") + SDL_GetError();
            return;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer_, &info) == 0) {
            name_ = info.name;
            if (info.flags & SDL_RENDERER_ACCELERATED) name_ += " accelerated";
        }
        // An OpenGL renderer may still draw on the processor (Mesa's llvmpipe under Xvfb).
        if (name_.starts_with("opengl")) {
            using GetString = const unsigned char* (*)(unsigned int);
            constexpr unsigned int kGlRenderer = 0x1F01;
            if (auto glGetString =
                    reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
                if (const unsigned char* gl = glGetString(kGlRenderer)) {
                    name_ += std::string(" on ") + reinterpret_cast<const char*>(gl);
                }
            }
        }
    }
    ~BenchWindow() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    const std::string& Error() const { return error_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    const std::string& RendererName() const { return name_; }

  private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
    std::string name_ = "unknown";
};

void BM_Frame_Window(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no DISPLAY: run under xvfb-run");
        return;
    }
    BenchWindow window;
    if (!window.Error().empty()) {
        state.SkipWithError(window.Error().c_str());
        return;
    }
    oy::RenderContext context(window.Renderer());
    int outputW = 0, outputH = 0;
    SDL_GetRendererOutputSize(window.Renderer(), &outputW, &outputH);
    context.SetOutputSize(outputW, outputH);
    static bool told = false;
    if (!told) {
        std::fprintf(stderr, "window: SDL picked the renderer \"%s\", output %dx%d on %s\n",
                     window.RendererName().c_str(), outputW, outputH, display);
        told = true;
    }
    BusyScene busy;
    RunFrames(state, busy, context, [&] {
        SDL_RenderPresent(window.Renderer());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    });
    state.SetLabel("renderer=" + window.RendererName());
}
BENCHMARK(BM_Frame_Window)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---------------------------------------------------------------------------------------------
// One busy art rasterised: 512 x 512 art units at one pixel each (the image adds a pixel of
// margin on every side). A vertical gradient over the whole box, 8 circles with radial
// gradients, 8 glows, 8 lines and a star of 40 points (80 corners).

oy::ArtRef BusyArt() {
    auto art = std::make_shared<oy::Art>("bench.busy");
    art->Rect({0, 0}, {512, 512}, Color::Hex(0x0b1a3a), Color::Hex(0x3a6ea5));
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 45.0f * oy::kDegToRad;
        const Vec2 at{256 + 170 * std::cos(a), 256 + 170 * std::sin(a)};
        art->Circle(at, 40, Color::Hex(0xffe08a), Color::Hex(0xc0392b, 0.8f));
        art->Glow({256 + 90 * std::cos(a + 0.4f), 256 + 90 * std::sin(a + 0.4f)}, 70,
                  Color::Hex(0x7fd3ff, 0.7f));
        art->Line({256, 256}, {256 + 240 * std::cos(a + 0.2f), 256 + 240 * std::sin(a + 0.2f)}, 5,
                  Color::White().WithAlpha(0.8f));
    }
    std::vector<Vec2> star;
    for (int i = 0; i < 80; ++i) {
        const float a = static_cast<float>(i) * (360.0f / 80.0f) * oy::kDegToRad;
        const float r = i % 2 == 0 ? 150.0f : 95.0f;
        star.push_back({256 + r * std::cos(a), 256 + r * std::sin(a)});
    }
    art->Polygon(star, Color::Hex(0xf5b041, 0.85f));
    art->SetPixelsPerUnit(1);
    return art;
}

void BM_RasterizeBusyArt(benchmark::State& state) {
    const oy::ArtRef art = BusyArt();
    int width = 0, height = 0;
    for (auto _ : state) {
        oy::ArtImage image = oy::RasterizeArt(*art, art->PixelsPerUnit());
        benchmark::DoNotOptimize(image.pixels.data());
        width = image.width;
        height = image.height;
    }
    state.counters["pixels"] = width * height;
    state.counters["elements"] = static_cast<double>(art->Elements().size());
}
BENCHMARK(BM_RasterizeBusyArt)->Unit(benchmark::kMillisecond);

// ---------------------------------------------------------------------------------------------
// Plain checks, printed before the benchmarks run.

// Texts are rasterised again only when what shapes their glyphs changes: over 310 frames of the
// widgets one label's text changes every frame, another's colour, a button's colour and a
// slider's value; nothing else. The sweeps of unused textures in those frames leave the texts'
// textures alone and every replaced one is given back, so the live textures end as they began.
// (The saved frame is the whole scene, drawn on an output of its own.)
void CheckTextIsNotRasterisedAgain() {
    oy::OffscreenTarget target(kWidth, kHeight);
    if (!target.IsValid()) {
        std::fprintf(stderr, "text check: no off-screen software renderer -> NOT RUN\n");
        return;
    }
    if (!g_saveFrame.empty()) {
        oy::RenderContext wholeContext(target.Renderer());
        oy::SceneRenderer wholeRenderer;
        BusyScene whole;
        DrawFrame(wholeRenderer, whole.scene, wholeContext);
        target.SavePng(g_saveFrame);
    }
    oy::RenderContext context(target.Renderer());
    oy::SceneRenderer renderer;
    BusyScene busy(kWidgetsOnly);
    DrawFrame(renderer, busy.scene, context);

    oy::TextLabel& ticker = *busy.labels[0];
    oy::TextLabel& tinted = *busy.labels[1];
    const long totalBefore = oy::TextCache::TotalRasterCount();
    const int tickerBefore = ticker.RasterCount();
    std::vector<int> othersBefore;
    for (const oy::TextLabel* label : busy.labels) othersBefore.push_back(label->RasterCount());
    for (const oy::Button* button : busy.buttons)
        othersBefore.push_back(button->LabelRasterCount());
    std::size_t texturesBefore = 0, bytesBefore = 0;

    for (int frame = 0; frame < kCheckedFrames; ++frame) {
        ticker.SetText("Altitude " + std::to_string(1533 + frame) + " m");
        const float t = static_cast<float>(frame) / kCheckedFrames;
        tinted.SetColor({1, 1 - t, t, 1});
        busy.buttons[0]->SetColor({t, 0.6f, 0.3f, 1});
        busy.sliders[0]->SetValue(t);
        DrawFrame(renderer, busy.scene, context);
        // From the first changed frame on, the ticker's last texture waits to be given back.
        if (frame == 0) {
            texturesBefore = context.LiveTextures();
            bytesBefore = context.TextureBytes();
        }
    }

    const long total = oy::TextCache::TotalRasterCount() - totalBefore;
    const int tickerRasters = ticker.RasterCount() - tickerBefore;
    int othersAgain = 0;
    std::size_t k = 0;
    for (const oy::TextLabel* label : busy.labels) {
        if (label != &ticker) othersAgain += label->RasterCount() - othersBefore[k];
        ++k;
    }
    for (const oy::Button* button : busy.buttons) {
        othersAgain += button->LabelRasterCount() - othersBefore[k++];
    }
    const bool rastersOk =
        tickerRasters == kCheckedFrames && othersAgain == 0 && total == kCheckedFrames;
    const bool texturesOk =
        context.LiveTextures() == texturesBefore && context.TextureBytes() == bytesBefore;
    std::fprintf(stderr,
                 "text check, %d frames: the changing label was rasterised %d times (expected %d), "
                 "the %zu other texts %d times (the recoloured ones included; expected 0), %ld "
                 "in all; live textures %zu -> %zu, %zu -> %zu bytes -> %s\n",
                 kCheckedFrames, tickerRasters, kCheckedFrames,
                 busy.labels.size() + busy.buttons.size() - 1, othersAgain, total, texturesBefore,
                 context.LiveTextures(), bytesBefore, context.TextureBytes(),
                 !rastersOk    ? "RASTERISED AGAIN"
                 : !texturesOk ? "TEXTURES LEAKED"
                               : "ok");
}

}  // namespace

int main(int argc, char** argv) {
    // Our own option first: Google Benchmark rejects what it does not know.
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        constexpr const char* kSave = "--oy_save_frame=";
        if (std::strncmp(argv[i], kSave, std::strlen(kSave)) == 0) {
            g_saveFrame = argv[i] + std::strlen(kSave);
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    CheckTextIsNotRasterisedAgain();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
