// Benchmarks of the game scene during a launch.
//
//   BM_LaunchClimb_Simulate   one frame of the "Game" scene (scripts, the physics ticks it owes,
//                             delayed calls, particles) while the rocket climbs through the
//                             clouds with its flames, smoke and air streaks
//   BM_LaunchClimb_Draw       drawing that frame (world and dashboard) with SDL's software
//                             renderer into a 1280x720 surface, the way headless screenshots
//                             draw it; the simulation of each frame is not timed
//   BM_SceneryView_Draw/view:N  drawing one still frame (world and dashboard) the same way, the
//                             camera following a vehicle held at one place: 0 on the pad at the
//                             default zoom, 1 low over the open sea at the farthest zoom (the most
//                             of the sea a view shows), 2 sunk to where a drone is lost, at the
//                             farthest zoom
//
// The launch is flown through the dashboard's controls as a player would: ROLL OUT, GO once the
// gangways are away, steering at the climb's rate, stage 1 dropped when its eject unlocks. Each
// benchmark starts from the frame where the rocket passes height 300; when it reaches height 1200
// (or is no longer climbing) the scene is loaded and flown there again outside the timing.
//
// Counters: ms_per_frame (wall clock), height (the rocket's height when timing ended),
// draw_calls (of the last drawn frame), objects (scene objects alive).
//
// The scenery views: the lander stands in for the vehicle (it flies on no signal, so the scene
// holds still); its position is set on the blackboard, the camera follows it.
//
// Before the benchmarks, a check goes to standard error: heap allocations over 300 frames of the
// climb (from height 300), with clouds spawning and leaving and the log and banner updating.

#include <chrono>
#include <cstdio>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "launch/CameraScript.hpp"
#include "launch/DashboardLaunch.hpp"
#include "platform/AppServices.hpp"
#include "platform/GameLoop.hpp"
#include "platform/SceneDirector.hpp"
#include "platform/SettingsStore.hpp"
#include "platform/render/RenderContext.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/render/Screenshot.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/UiInput.hpp"
#include "scenes/SceneCatalog.hpp"
#include "state/CameraFocus.hpp"
#include "state/StaticsnVariables.hpp"

#include "AllocationCounting.hpp"

namespace {

using S = oy::StaticsnVariables;

constexpr const char* kPanel = "Canvas/Dashboard/LaunchPanel/Card/";
constexpr const char* kEject = "Canvas/Dashboard/RocketControlPanel/Eject/";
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

    // A fresh scene, its camera settled on the pad.
    bool Load() {
        oy::AppServices::Reset();
        stageOneDropped_ = false;
        if (!director_.LoadNow("Game")) return false;
        Frames(2);
        return true;
    }
    // A fresh scene flown to the start of the timed climb; false if the launch went wrong.
    bool FlyToClimb() {
        if (!Load()) return false;
        if (!input_.ClickControl(Active(), std::string(kPanel) + "RollOut")) return false;
        if (!Until([&] { return Usable(std::string(kPanel) + "Go"); }, 30 * 30)) return false;
        if (!input_.ClickControl(Active(), std::string(kPanel) + "Go")) return false;
        if (!Until([&] { return S::rockety > 35; }, 30 * 30)) return false;
        input_.SetSlider(Active(), kSteering, 0.857f);
        return ClimbTo(kClimbFrom);
    }
    // Flies on until the rocket is above `height`; false if it never gets there.
    bool ClimbTo(float height) {
        return Until(
            [&] {
                Pilot();
                return S::rockety > height;
            },
            60 * 30);
    }
    // What the player does in the climb besides steering: drop stage 1 once its eject unlocks.
    void Pilot() {
        const std::string eject = std::string(kEject) + "Stage1";
        if (!stageOneDropped_ && Usable(eject)) {
            stageOneDropped_ = input_.ClickControl(Active(), eject);
        }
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
    bool stageOneDropped_ = false;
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

void BM_SceneryView_Draw(benchmark::State& state) {
    struct View {
        float x, y, zoom;
    };
    const float farthest = oy::CameraScript::kZoomRange;
    const View views[] = {{0, 5, 0}, {2250, 0, farthest}, {2250, -20, farthest}};
    const View& view = views[state.range(0)];
    oy::OffscreenTarget target(kWidth, kHeight);
    Launch launch;
    if (!target.IsValid() || !launch.Load()) {
        state.SkipWithError("no software renderer or no game scene");
        return;
    }
    launch.Active().FindScript<S>()->camerafocus = oy::focus::kLander;
    S::landerx = view.x;
    S::landery = view.y;
    launch.Active().FindScript<oy::CameraScript>()->nearfar->SetValue(view.zoom);
    launch.Frame();
    oy::RenderContext context(target.Renderer());
    oy::SceneRenderer renderer;
    const auto draw = [&] {
        context.ResetDrawCalls();
        renderer.Draw(launch.Active(), context);
        SDL_RenderFlush(context.Native());
    };
    for (int i = 0; i < kWarmUpFrames; ++i) draw();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) draw();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["ms_per_frame"] = frames > 0 ? seconds * 1000.0 / frames : 0.0;
    state.counters["draw_calls"] = context.DrawCalls();
}
BENCHMARK(BM_SceneryView_Draw)->ArgName("view")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Heap allocations of 300 frames of the climb, in the clouds (from height 300) and above them
// (from 850, where no more clouds are made), reported on standard error.
void CheckClimbAllocations() {
    constexpr int kFrames = 300;
    Launch launch;
    if (!launch.FlyToClimb()) {
        std::fprintf(stderr, "allocation check: the launch did not reach the climb\n");
        return;
    }
    for (const float from : {kClimbFrom, 850.0f}) {
        if (!launch.ClimbTo(from)) return;
        const AllocationCount before = AllocationCount::Now();
        for (int i = 0; i < kFrames; ++i) launch.Frame();  // stage 1 drops outside these frames
        const AllocationCount used = AllocationCount::Now() - before;
        std::fprintf(stderr,
                     "allocation check, %d frames of the climb from height %.0f to %.0f: %llu "
                     "operator new, %llu heap blocks in all%s\n",
                     kFrames, from, S::rockety, static_cast<unsigned long long>(used.news),
                     static_cast<unsigned long long>(used.blocks),
                     kCountsMalloc ? " (Box2D's included)" : "");
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CheckClimbAllocations();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
