// The whole game headless, as `--autoplay` plays it from a fresh save: privacy consent, map, level
// popup, levels, end popups, map again. Two lengths of the same run, so the start-up cancels out of
// their difference: the cost of one frame of play, frames per second and the real-time factor (game
// seconds at 60 frames a second per wall second). Medians of fresh processes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "Medians.h"
#include "Spawn.h"

namespace {

constexpr int kShort = 600;
constexpr int kLong = 30600;

void BM_GameHeadlessAutoplay(benchmark::State& state) {
    bench::FreshRuns(state,
                     {CORVENNA_EXE, "--headless", "--autoplay", "--frames", std::to_string(state.range(0))},
                     "game_bench");
}
BENCHMARK(BM_GameHeadlessAutoplay)->Arg(kShort)->Arg(kLong)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintRate(const bench::MedianReporter& medians) {
    const bench::Times* shortRun =
        medians.Find("BM_GameHeadlessAutoplay/" + std::to_string(kShort) + "/real_time");
    const bench::Times* longRun =
        medians.Find("BM_GameHeadlessAutoplay/" + std::to_string(kLong) + "/real_time");
    if (!shortRun || !longRun || longRun->real <= shortRun->real) return;
    const double perFrame = (longRun->real - shortRun->real) / (kLong - kShort);
    std::printf(
        "\nheadless play, medians: %.1f us a frame, %.0f frames a second, %.0fx real time"
        " (start-up and first %d frames %.0f ms)\n",
        perFrame * 1e6, 1 / perFrame, (1.0 / 60) / perFrame, kShort, shortRun->real * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRate); }
