// Loading the configuration tables against the JSON library's plain parse of the same texts. Every
// built-in table is loaded as a loader loads it (found, read, parsed into the ordered document the rows
// are read from) and, as the anchor, parsed from text already in memory; the start-up loads (every
// table the configuration manager reads, rows and all) are timed on their own. The ratio is printed
// between medians.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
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

void BM_LoadEveryBuiltInTable(benchmark::State& state) {
    game::test::TableWorld world;
    const std::vector<std::string> names = BuiltInTables();
    std::size_t members = 0;
    for (auto _ : state) {
        members = 0;
        for (const std::string& name : names) members += game::TableReader::Load(name).size();
    }
    state.counters["tables"] = static_cast<double>(names.size());
    state.counters["rows"] = static_cast<double>(members);
}
BENCHMARK(BM_LoadEveryBuiltInTable)->Unit(benchmark::kMillisecond);

void BM_PlainParseOfEveryBuiltInTable(benchmark::State& state) {
    game::test::TableWorld world;
    std::vector<std::string> texts;
    for (const std::string& name : BuiltInTables()) texts.push_back(game::ConnectDB::LoadFileJson(name));
    std::size_t members = 0;
    for (auto _ : state) {
        members = 0;
        for (const std::string& text : texts) members += engine::Json::parse(text).size();
    }
    state.counters["tables"] = static_cast<double>(texts.size());
    state.counters["rows"] = static_cast<double>(members);
}
BENCHMARK(BM_PlainParseOfEveryBuiltInTable)->Unit(benchmark::kMillisecond);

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
    const bench::Times* load = medians.Find("BM_LoadEveryBuiltInTable");
    const bench::Times* parse = medians.Find("BM_PlainParseOfEveryBuiltInTable");
    if (!load || !parse || parse->real <= 0) return;
    std::printf(
        "\nevery built-in table loaded against its plain parse (aim: 1.5x at most), medians: %.2fx"
        " (%.2f ms against %.2f ms)\n",
        load->real / parse->real, load->real * 1e3, parse->real * 1e3);
    if (const bench::Times* startup = medians.Find("BM_StartupTableLoads"))
        std::printf("the start-up table loads, rows and all: %.2f ms\n", startup->real * 1e3);
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatio); }
