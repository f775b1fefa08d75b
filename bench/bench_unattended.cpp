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
//   BM_HeadlessRun/autoplay_whole_game   `--autoplay --until-gameover`: the whole game, both
//                                        missions, the moon landing and the lander, from an empty
//                                        store to the main menu after the game over
//   BM_GamesInOneProcess                 `--autoplay --games 10`: ten whole games unattended one
//                                        after another in one process, each from an empty
//                                        progress; after each game the resident memory and
//                                        the open file descriptors are printed, and the counters
//                                        rss_growth_kb and fd_growth give the tenth game's figures
//                                        less the first's (target: under 1024 kB, and 0)
//
// Each iteration is one whole run of the program (RunApplication with the run's arguments), from
// a fresh store and the class-wide values reset; the time is the run's loop alone (manual time),
// not the setting up of the program. Counters: sim_per_wall (simulated seconds per wall-clock
// second; the target is at least 1000 for the whole game), simulated_s (game time of one run).

#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/Application.hpp"
#include "app/ProgramRun.hpp"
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

Arguments AutoplayWholeGame() {
    return {"--headless", "--autoplay", "--until-gameover", "--seconds", "20000",
            "--seed",     "3",          "--store",          StorePath()};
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

// The process's resident memory in kB (Linux: the second figure of /proc/self/statm, in pages).
long ResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The file descriptors the process holds open.
long OpenDescriptors() {
    std::error_code error;
    const std::filesystem::directory_iterator fds("/proc/self/fd", error);
    return error ? -1
                 : static_cast<long>(std::distance(fds, std::filesystem::directory_iterator{}));
}

constexpr int kGames = 10;

Arguments TenGames() {
    return {"--headless", "--autoplay", "--games", std::to_string(kGames),
            "--seconds",  "200000",     "--seed",  "3",
            "--store",    StorePath()};
}

// One run of ten games; the program is stepped here, so the memory can be read between games.
void BM_GamesInOneProcess(benchmark::State& state) {
    for (auto _ : state) {
        std::filesystem::remove_all(StoreFolder());
        std::filesystem::create_directories(StoreFolder());
        oy::ClassValuesRegistry::ResetAll();
        oy::AppServices::Reset();
        int status = 0;
        std::unique_ptr<oy::ProgramRun> run = oy::StartApplication(TenGames(), status);
        if (!run) {
            state.SkipWithError("the run did not start");
            break;
        }
        std::vector<long> resident, descriptors;
        while (run->Step()) {
            if (run->Unattended().GamesEnded() <= static_cast<int>(resident.size())) continue;
            resident.push_back(ResidentKb());
            descriptors.push_back(OpenDescriptors());
            std::fprintf(stderr, "game %zu: resident %ld kB, %ld open descriptors\n",
                         resident.size(), resident.back(), descriptors.back());
        }
        oy::RunReport report;
        if (run->Finish(report) != 0 || resident.size() != kGames) {
            state.SkipWithError("the ten games did not all end; see the summary above");
            break;
        }
        state.SetIterationTime(report.wallSeconds);
        state.counters["rss_growth_kb"] = static_cast<double>(resident.back() - resident.front());
        state.counters["fd_growth"] = static_cast<double>(descriptors.back() - descriptors.front());
    }
    std::filesystem::remove_all(StoreFolder());
}

BENCHMARK_CAPTURE(BM_HeadlessRun, land1, Land1Script)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRun, autoplay_mission_one, AutoplayMissionOne)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HeadlessRun, autoplay_whole_game, AutoplayWholeGame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_GamesInOneProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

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
