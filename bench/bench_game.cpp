// Benchmarks of the game scene during a launch.
//
//   BM_LaunchClimb_Simulate   one frame of the "Game" scene (scripts, the physics ticks it owes,
//                             delayed calls, particles) while the rocket climbs through the
//                             clouds with its flames, smoke and air streaks
//   BM_LaunchClimb_Draw       drawing that frame (world and dashboard) with SDL's software
//                             renderer into a 1280x720 surface, the way headless screenshots
//                             draw it; the simulation of each frame is not timed
//
// The launch is flown through the dashboard's controls as a player would: ROLL OUT, GO once the
// gangways are away, steering at the climb's rate. Each benchmark starts from the frame where
// the rocket passes height 300; when it reaches height 1200 (or is no longer climbing) the
// scene is loaded and flown there again outside the timing.
//
// Counters: ms_per_frame (wall clock), height (the rocket's height when timing ended),
// draw_calls (of the last drawn frame), objects (scene objects alive).

#include <chrono>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "launch/DashboardLaunch.hpp"
#include "platform/AppServices.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/StaticsnVariables.hpp"

namespace {

using S = oy::StaticsnVariables;

constexpr const char* kPanel = "Canvas/Dashboard/LaunchPanel/Card/";
constexpr const char* kSteering = "Canvas/Dashboard/RocketControlPanel/Steering/Rotation";
constexpr float kClimbFrom = 300;
constexpr float kClimbTo = 1200;
constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmUpFrames = 3;

class Launch {
  public:
    Launch() {
        oy::SettingsStore::InstallShared(&store_);
        oy::RegisterScenes(director_);
    }
    ~Launch() { oy::SettingsStore::InstallShared(nullptr); }

    oy::Scene& Active() { return *director_.Active(); }
    void Frame() { loop_.RunFrame(); }

    // A fresh scene flown to the start of the timed climb; false if the launch went wrong.
    bool FlyToClimb() {
        oy::AppServices::Reset();
        if (!director_.LoadNow("Game")) return false;
        Frames(2);
        if (!input_.ClickControl(Active(), std::string(kPanel) + "RollOut")) return false;
        if (!Until([&] { return Usable(std::string(kPanel) + "Go"); }, 30 * 30)) return false;
        if (!input_.ClickControl(Active(), std::string(kPanel) + "Go")) return false;
        if (!Until([&] { return S::rockety > 35; }, 30 * 30)) return false;
        input_.SetSlider(Active(), kSteering, 0.857f);
        return Until([&] { return S::rockety > kClimbFrom; }, 60 * 30);
    }
    bool Climbing() const { return S::rockety < kClimbTo && S::rocketyvelocity > 0; }

  private:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool Usable(const std::string& path) {
        oy::SceneObject* object = Active().FindByPath(path);
        return object && object->IsActive() && object->Get<oy::Button>()->IsInteractable();
    }
    template <class Done>
    bool Until(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Frame();
        return done();
    }

    oy::SettingsStore store_;
    oy::SceneDirector director_;
    oy::GameLoop loop_{director_};
    oy::UiInput input_;
};

// Runs `before` (untimed) and times `step` once a frame over the climb, flying the launch again
// whenever it leaves it; `warm` runs untimed after each flight to the climb (a fresh scene's
// arts are rasterised on their first drawing, which is the scene load's cost, not a frame's).
template <class Before, class Step, class Warm>
void RunClimb(benchmark::State& state, Launch& launch, Before before, Step step, Warm warm) {
    if (!launch.FlyToClimb()) {
        state.SkipWithError("the launch did not reach the climb");
        return;
    }
    warm();
    double seconds = 0;
    for (auto _ : state) {
        if (!launch.Climbing()) {
            state.PauseTiming();
            if (!launch.FlyToClimb()) {
                state.SkipWithError("the launch did not reach the climb");
                return;
            }
            warm();
            state.ResumeTiming();
        }
        before();
        const auto start = std::chrono::steady_clock::now();
        step();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / frames : 0.0;
    state.counters["height"] = S::rockety;
    state.counters["objects"] = static_cast<double>(launch.Active().Objects().size());
}

void BM_LaunchClimb_Simulate(benchmark::State& state) {
    Launch launch;
    RunClimb(
        state, launch, [] {}, [&] { launch.Frame(); }, [] {});
}
BENCHMARK(BM_LaunchClimb_Simulate)->Unit(benchmark::kMicrosecond);

void BM_LaunchClimb_Draw(benchmark::State& state) {
    oy::OffscreenTarget target(kWidth, kHeight);
    if (!target.IsValid()) {
        state.SkipWithError("no software renderer");
        return;
    }
    oy::RenderContext context(target.Renderer());
    oy::SceneRenderer renderer;
    Launch launch;
    const auto draw = [&] {
        context.ResetDrawCalls();
        renderer.Draw(launch.Active(), context);
        SDL_RenderFlush(context.Native());
    };
    RunClimb(
        state, launch, [&] { launch.Frame(); }, draw,
        [&] {
            for (int i = 0; i < kWarmUpFrames; ++i) draw();
        });
    state.counters["draw_calls"] = context.DrawCalls();
}
BENCHMARK(BM_LaunchClimb_Draw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
