// Start-up: from exec to the end of the first frame (`--headless --frames 1`: the download screen, before
// any table loads) and to the interactive map (`--hospital 1`: a player on hospital 1 who agreed to the
// privacy policy long ago, so nothing waits for a tap; as many frames as that start takes to reach the
// map, found by a first run: the frame on which the map's arrival queue starts), the game headless,
// against a bare SDL program that only brings video up and clears one frame. Each run is a fresh process with
// its save in a fresh folder, so a run never reads what an earlier one wrote; the file cache is warm after
// the first. The ratios are paired.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Medians.h"
#include "Spawn.h"

namespace {

// Frames a fresh start runs until the map is there; 0 when the map was not reached.
int FramesToMap() {
    static int frames = -1;
    if (frames >= 0) return frames;
    frames = 0;
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "startup_bench" / "probe";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home / "data");
    const std::string log = (home / "log.txt").string();
    if (bench::Run({CORVENNA_EXE, "--headless", "--frames", "1200", "--hospital", "1"}, home, log)) {
        // A log line begins "[<game time> #<frame>]".
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            if (line.find("arrival queue of hospital 1 starts") != std::string::npos) {
                const auto hash = line.find('#');
                if (hash != std::string::npos) frames = std::stoi(line.substr(hash + 1)) + 1;
                break;
            }
    }
    std::filesystem::remove_all(home);
    return frames;
}

std::vector<std::string> Bare() { return {BARE_SDL_EXE}; }
std::vector<std::string> FirstFrame() { return {CORVENNA_EXE, "--headless", "--frames", "1"}; }
std::vector<std::string> ToMap() {
    return {CORVENNA_EXE, "--headless", "--frames", std::to_string(FramesToMap()), "--hospital", "1"};
}

void BM_StartBareSdl(benchmark::State& state) { bench::FreshRuns(state, Bare(), "startup_bench"); }
BENCHMARK(BM_StartBareSdl)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartGameFirstFrame(benchmark::State& state) {
    bench::FreshRuns(state, FirstFrame(), "startup_bench");
}
BENCHMARK(BM_StartGameFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_StartGameToMap(benchmark::State& state) {
    if (FramesToMap() <= 0) {
        state.SkipWithError("the start did not reach the map");
        return;
    }
    state.counters["frames"] = FramesToMap();
    bench::FreshRuns(state, ToMap(), "startup_bench");
}
BENCHMARK(BM_StartGameToMap)->UseRealTime()->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::MedianReporter&) {
    auto run = [](std::vector<std::string> argv) {
        return [argv] { return bench::TimedFreshRun(argv, "startup_bench"); };
    };
    std::printf("\nthe game's start against the bare SDL program, paired\n");
    bench::PrintPaired("first frame (aim: 1.3x at most)", bench::PairedTimed(run(Bare()), run(FirstFrame())));
    if (FramesToMap() > 0) {
        const std::string what = "the map, " + std::to_string(FramesToMap()) + " frames (aim: 3x at most)";
        bench::PrintPaired(what.c_str(), bench::PairedTimed(run(Bare()), run(ToMap())));
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatio); }
