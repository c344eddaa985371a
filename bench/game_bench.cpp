// The whole game headless, as `--autoplay` plays it from a fresh save: privacy consent, map, level
// popup, levels, end popups, map again. Two lengths of the same run, so the start-up cancels out of
// their difference: the cost of one frame of play, frames per second and the real-time factor (game
// seconds at 60 frames a second per wall second). Fresh processes; after the table the two lengths run
// in pairs and the frame's cost is the median of the pairs' differences.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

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

std::vector<std::string> Argv(int frames) {
    return {CORVENNA_EXE, "--headless", "--autoplay", "--frames", std::to_string(frames)};
}

void PrintRate(const bench::MedianReporter&) {
    const bench::PairedRatio r =
        bench::PairedTimed([] { return bench::TimedFreshRun(Argv(kShort), "game_bench"); },
                           [] { return bench::TimedFreshRun(Argv(kLong), "game_bench"); }, 7);
    std::vector<double> perFrame;
    for (const auto& [shortRun, longRun] : r.samples)
        perFrame.push_back((longRun - shortRun) / (kLong - kShort));
    const double frame = bench::MedianOf(perFrame);
    if (frame <= 0) return;
    std::printf(
        "\nheadless play, paired (%d pairs): %.1f us a frame, %.0f frames a second, %.0fx real time"
        " (start-up and first %d frames %.0f ms; %s)\n",
        r.pairs, frame * 1e6, 1 / frame, (1.0 / 60) / frame, kShort, r.a * 1e3, bench::LoadAverage().c_str());
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRate); }
