// Loading the configuration tables against the JSON library's plain read and parse of the same files.
// Every built-in table is loaded as a loader loads it (found, read, parsed into the ordered document
// the rows are read from) and, as the anchor, each file read whole and parsed by the library; the
// start-up loads (every table the configuration manager reads, rows and all) are timed on their own.
// The ratio is paired.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Medians.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "game/core/ConnectDB.h"
#include "game/core/TableReader.h"
#include "tests/game/core/tables/TableWorld.h"

namespace {

// The names of the built-in tables, sorted.
std::vector<std::string> BuiltInTables() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(engine::Resources::Root()) / "Data";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t LoadEvery(const std::vector<std::string>& names) {
    std::size_t members = 0;
    for (const std::string& name : names) members += game::TableReader::Load(name).size();
    return members;
}

void BM_LoadEveryBuiltInTable(benchmark::State& state) {
    game::test::TableWorld world;
    const std::vector<std::string> names = BuiltInTables();
    std::size_t members = 0;
    for (auto _ : state) members = LoadEvery(names);
    state.counters["tables"] = static_cast<double>(names.size());
    state.counters["rows"] = static_cast<double>(members);
}
BENCHMARK(BM_LoadEveryBuiltInTable)->Unit(benchmark::kMillisecond);

// The anchor: each file read whole and parsed by the library.
std::size_t ReadAndParseEvery(const std::vector<std::string>& paths) {
    std::size_t members = 0;
    for (const std::string& path : paths) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        members += engine::Json::parse(text.str()).size();
    }
    return members;
}

std::vector<std::string> Paths(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(
            (std::filesystem::path(engine::Resources::Root()) / "Data" / (name + ".json")).string());
    return paths;
}

void BM_ReadAndParseEveryBuiltInTable(benchmark::State& state) {
    game::test::TableWorld world;
    const std::vector<std::string> paths = Paths(BuiltInTables());
    std::size_t members = 0;
    for (auto _ : state) members = ReadAndParseEvery(paths);
    state.counters["tables"] = static_cast<double>(paths.size());
    state.counters["rows"] = static_cast<double>(members);
}
BENCHMARK(BM_ReadAndParseEveryBuiltInTable)->Unit(benchmark::kMillisecond);

void BM_StartupTableLoads(benchmark::State& state) {
    game::test::TableWorld world;
    if (!world.config->IsLoaded()) {
        state.SkipWithError(("the start-up tables did not load: " + world.config->LoadError()).c_str());
        return;
    }
    for (auto _ : state) world.config->LoadLocalConfig();
}
BENCHMARK(BM_StartupTableLoads)->Unit(benchmark::kMillisecond);

void PrintRatio(const bench::MedianReporter& medians) {
    game::test::TableWorld world;
    const std::vector<std::string> names = BuiltInTables();
    const std::vector<std::string> paths = Paths(names);
    std::printf(
        "\nevery built-in table (%zu) loaded against its plain read and parse, paired (aim: 1.5x at most)\n",
        names.size());
    bench::PrintPaired("load / read and parse",
                       bench::Paired([&] { ReadAndParseEvery(paths); }, [&] { LoadEvery(names); }));
    if (const bench::Times* startup = medians.Find("BM_StartupTableLoads"))
        std::printf("the start-up table loads, rows and all: %.2f ms (median)\n", startup->real * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatio); }
