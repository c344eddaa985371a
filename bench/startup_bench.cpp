// Start-up: from exec to the end of the first frame, the game headless (`--headless --frames 1`, its
// first scene loaded and stepped once) against a bare SDL program that only brings video up and clears
// one frame. Each run is a fresh process with its save in a fresh folder, so a run never reads what an
// earlier one wrote; the file cache is warm after the first. The ratio is printed between medians.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Medians.h"
#include "Spawn.h"

namespace {

void ColdStart(benchmark::State& state, const std::vector<std::string>& argv) {
    bench::FreshRuns(state, argv, "startup_bench");
}

void BM_StartBareSdl(benchmark::State& state) { ColdStart(state, {BARE_SDL_EXE}); }
BENCHMARK(BM_StartBareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartGameFirstFrame(benchmark::State& state) {
    ColdStart(state, {CORVENNA_EXE, "--headless", "--frames", "1"});
}
BENCHMARK(BM_StartGameFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::MedianReporter& medians) {
    const bench::Times* bare = medians.Find("BM_StartBareSdl/real_time");
    const bench::Times* game = medians.Find("BM_StartGameFirstFrame/real_time");
    if (!bare || !game || bare->real <= 0) return;
    std::printf(
        "\ngame's first frame against the bare SDL program (aim: 2x at most), medians: %.2fx"
        " (%.1f ms against %.1f ms)\n",
        game->real / bare->real, game->real * 1e3, bare->real * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatio); }
