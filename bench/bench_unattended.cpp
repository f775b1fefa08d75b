// Benchmark of whole unattended runs: how many seconds of game time a headless run plays per
// second of wall-clock time, on one core (the program pins itself to the first processor it may
// use; the game runs on one thread anyway).
//
//   BM_HeadlessRun/land1                 tests/scripts/land1.txt in the "Game" scene for 345 s:
//                                        the launch, the docking, the flight home and the landing
//                                        on recovery zone 1, from an empty store
//   BM_HeadlessRun/autoplay_mission_one  `--autoplay --until-stage 4`: mission one flown by the
//                                        autopilot from an empty store; reported as an error, with
//                                        no figure, when the run does not reach stage 4
//
// Each iteration is one whole run of the program (RunApplication with the run's arguments), from
// a fresh store and the class-wide values reset; the time is the run's loop alone (manual time),
// not the setting up of the program. Counters: sim_per_wall (simulated seconds per wall-clock
// second; the target for mission one is at least 500), simulated_s (game time of one run).

#include <sched.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Application.hpp"
#include "platform/AppServices.hpp"
#include "platform/ClassValuesRegistry.hpp"

namespace {

using Arguments = std::vector<std::string>;

// The run's store, in a folder of its own: the store keeps a backup beside its file, and a run
// has to start from nothing.
std::filesystem::path StoreFolder() {
    return std::filesystem::temp_directory_path() / "oy-bench-unattended";
}
std::string StorePath() {
    return (StoreFolder() / "settings.json").string();
}

// The runs, as the command line would give them (after the program's name).
Arguments Land1Script() {
    return {"--headless", "--scene", "Game",      "--seconds", "345",          "--seed",
            "3",          "--store", StorePath(), "--script",  OY_LAND1_SCRIPT};
}

Arguments AutoplayMissionOne() {
    return {"--headless", "--autoplay", "--until-stage", "4",        "--seconds", "6000",
            "--seed",     "3",          "--store",       StorePath()};
}

// One run per iteration; `arguments` builds the run's command line.
void BM_HeadlessRun(benchmark::State& state, Arguments (*arguments)()) {
    double simulated = 0, wall = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(StoreFolder());
        std::filesystem::create_directories(StoreFolder());
        oy::ClassValuesRegistry::ResetAll();
        oy::AppServices::Reset();
        oy::RunReport report;
        const int status = oy::RunApplication(arguments(), report);
        if (status != 0) {
            // Status 1: short of its goal (the summary above says where it got), or a failure.
            state.SkipWithError("the run did not end as asked; see its summary above");
            break;
        }
        state.SetIterationTime(report.wallSeconds);
        simulated += report.simulatedSeconds;
        wall += report.wallSeconds;
    }
    if (wall > 0) {
        state.counters["sim_per_wall"] = simulated / wall;
        state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    }
    std::filesystem::remove_all(StoreFolder());
}

BENCHMARK_CAPTURE(BM_HeadlessRun, land1, Land1Script)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRun, autoplay_mission_one, AutoplayMissionOne)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Keeps the whole run on the first processor this program may use.
void PinToOneCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (!CPU_ISSET(cpu, &allowed)) continue;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        if (sched_setaffinity(0, sizeof one, &one) == 0) {
            std::fprintf(stderr, "pinned to processor %d\n", cpu);
        }
        return;
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    PinToOneCore();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
