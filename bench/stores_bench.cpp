// Cost of a store write (whole-map save to the SQLite preference file plus its change-log entry) and of
// building the full sync body of a late-game save; and how the paths that grow with play scale at 1x,
// 10x and 100x of a late-game size, printed at the end of the run as ratios: each size against linear
// growth from 1x (medians), and the store-map read against a plain parse of the same text by the JSON
// library (paired). The preference store is in memory here; prefs_bench times the record writes on
// the save file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/Medians.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/JsonText.h"
#include "game/data/RecordJson.h"

namespace {

std::filesystem::path TempFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BM_SetIntOn200KeyStore(benchmark::State& state) {
    auto folder = TempFolder("stores_bench_setint");
    engine::Prefs::UseFile((folder / "prefs.sqlite").string());
    game::DataSyncUtils::ClearSyncDatas();
    game::DataManagerBase store("common");
    for (int i = 0; i < 200; ++i) store.SetInt("counter_key_" + std::to_string(i), i * 7);
    int i = 0;
    for (auto _ : state) {
        store.SetInt("counter_key_" + std::to_string(i % 200), i);
        ++i;
    }
    state.counters["entry_bytes"] = static_cast<double>(engine::Prefs::GetString("common_i").size());
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SetIntOn200KeyStore)->Unit(benchmark::kMicrosecond);

// The same write without the file: what the store itself (serialising, log entry) costs.
void BM_SetIntOn200KeyStoreInMemory(benchmark::State& state) {
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
    game::DataManagerBase store("common");
    for (int i = 0; i < 200; ++i) store.SetInt("counter_key_" + std::to_string(i), i * 7);
    int i = 0;
    for (auto _ : state) {
        store.SetInt("counter_key_" + std::to_string(i % 200), i);
        ++i;
    }
    game::DataSyncUtils::ClearSyncDatas();
}
BENCHMARK(BM_SetIntOn200KeyStoreInMemory)->Unit(benchmark::kMicrosecond);

// A save after months of play: every fixed store filled, seven hospitals with their upgrade values and
// decorations, a full wardrobe, and the record stores' texts; `scale` multiplies every count. The
// texts are written whole and the stores re-read, since filling a large save one write at a time would
// itself take as long as the whole run.
void FillLateGameSave(game::DataManager& manager, int scale) {
    game::DataModel& m = manager.Model();
    auto n = [scale](int count) { return count * scale; };
    auto save = [](const std::string& key, const std::string& text) { engine::Prefs::SetString(key, text); };
    game::IntValues ints;
    game::FloatValues floats;
    game::StringValues strings;
    for (int i = 0; i < n(300); ++i) ints.Set("common_counter_" + std::to_string(i), i);
    for (int i = 0; i < n(60); ++i) strings.Set("common_time_" + std::to_string(i), "2024/03/10 12:00:00");
    for (int i = 0; i < n(20); ++i)
        floats.Set("common_volume_" + std::to_string(i), 0.1f * static_cast<float>(i));
    save(m.common.GetIntStorageKey(), game::JsonText::ToJson(ints));
    save(m.common.GetStringStorageKey(), game::JsonText::ToJson(strings));
    save(m.common.GetFloatStorageKey(), game::JsonText::ToJson(floats));
    ints.Clear();
    strings.Clear();
    for (int i = 0; i < n(40); ++i) ints.Set("currency_counter_" + std::to_string(i), 1000 + i);
    for (int i = 0; i < n(10); ++i) strings.Set("Boost_Infi_" + std::to_string(i), "2024/03/11 08:00:00");
    save(m.currency.GetIntStorageKey(), game::JsonText::ToJson(ints));
    save(m.currency.GetStringStorageKey(), game::JsonText::ToJson(strings));
    ints.Clear();
    strings.Clear();
    for (int i = 0; i < n(120); ++i) ints.Set("offer_flag_" + std::to_string(i), i % 3);
    for (int i = 0; i < n(40); ++i) strings.Set("offer_time_" + std::to_string(i), "2024/03/12 00:00:00");
    save(m.iap.GetIntStorageKey(), game::JsonText::ToJson(ints));
    save(m.iap.GetStringStorageKey(), game::JsonText::ToJson(strings));
    for (int h = 1; h <= 7; ++h) {
        m.tableDevices.SetInt("LV_Unlock" + std::to_string(h) + "Drugstores", 3);
        m.tableEndLess.SetInt("Level_EndLessNew" + std::to_string(h), 40);
        game::DataHospital& hospital = manager.GetDataHospital(h);
        floats.Clear();
        strings.Clear();
        for (int d = 0; d < n(150); ++d)
            floats.Set("DeviceSpeed" + std::to_string(d), 1.25f * static_cast<float>(d));
        for (int d = 0; d < n(10); ++d)
            strings.Set("Doctor" + std::to_string(d), R"({"numDoctor":2,"IdGender":[0,1]})");
        save(hospital.GetFloatStorageKey(), game::JsonText::ToJson(floats));
        save(hospital.GetStringStorageKey(), game::JsonText::ToJson(strings));
        hospital.TotalStars(45);
        game::DataDecorateSync::Records decorations;
        for (int d = 0; d < n(40); ++d) decorations.Set(std::to_string(d), {d, 1, 1, 0});
        save(hospital.dataDecorate.StorageDecorateKey(), game::RecordJson::MapToText(decorations));
    }
    game::DataWorldmap& world = manager.GetDataWorldmap(1);
    world.Level(420);
    world.CurrentCoin(123456);
    game::DataDecorateSync::Records decorations;
    for (int d = 0; d < n(30); ++d) decorations.Set(std::to_string(d), {d, 1, 0, 0});
    save(world.dataDecorate.StorageDecorateKey(), game::RecordJson::MapToText(decorations));
    for (int part = 1; part <= 4; ++part) {
        game::DataFashion::FashionList list;
        for (int id = 0; id < n(30); ++id) list.push_back({id, part, 1, 1, id / 10, 0});
        m.fashion.SetData(part, list);
    }
    game::OrderedDict<game::ModelAchievementData> achievements;
    for (int a = 0; a < n(60); ++a) achievements.Set(std::to_string(a), {a, 500, 0, 0});
    save("achievement", game::RecordJson::MapToText(achievements));
    std::string records = "{";
    for (int r = 0; r < n(80); ++r)
        records += (r ? "," : "") + ("\"" + std::to_string(r) + R"(":{"score":1200,"claimed":1})");
    records += "}";
    for (const char* key : {"season_pass", "ssp_task", "event_racing", "Happiness"}) save(key, records);
    m.LoadAllDatas();
    for (int h = 1; h <= 7; ++h) manager.GetDataHospital(h).dataDecorate.ReloadRecords();
    world.dataDecorate.ReloadRecords();
}

// The late-game save in the SQLite file, as the game keeps it.
void BM_FullSyncBodyLateGame(benchmark::State& state) {
    auto folder = TempFolder("stores_bench_fullbody");
    engine::Files::SetPersistentDataPath(folder.string());
    engine::Prefs::UseFile((folder / "prefs.sqlite").string());
    engine::World::Reset();
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    FillLateGameSave(*manager, 1);
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string body = game::DataSyncUtils::ToJson();
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
    engine::World::Reset();
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_FullSyncBodyLateGame)->Unit(benchmark::kMillisecond);

// --- Scaling: argument = size factor; the preference store in memory so the JSON work is what grows.

game::DataManager* FreshManager() {
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
    engine::World::Reset();
    return engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
}

void EndScaling() {
    engine::World::Reset();
    engine::Prefs::UseMemory();
    game::DataSyncUtils::ClearSyncDatas();
}

void BM_Scaling_FullSyncBody(benchmark::State& state) {
    game::DataManager* manager = FreshManager();
    FillLateGameSave(*manager, static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string body = game::DataSyncUtils::ToJson();
        bytes = body.size();
        benchmark::DoNotOptimize(body);
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
    EndScaling();
}
BENCHMARK(BM_Scaling_FullSyncBody)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

// One decoration record rewritten in a hospital holding 40 x scale of them.
void BM_Scaling_DecorationSetData(benchmark::State& state) {
    game::DataManager* manager = FreshManager();
    const int records = 40 * static_cast<int>(state.range(0));
    game::DataDecorateSync& decorations = manager->GetDataHospital(1).dataDecorate;
    game::DataDecorateSync::Records filled;
    for (int d = 0; d < records; ++d) filled.Set(std::to_string(d), {d, 1, 1, 0});
    engine::Prefs::SetString(decorations.StorageDecorateKey(), game::RecordJson::MapToText(filled));
    decorations.ReloadRecords();
    int i = 0;
    for (auto _ : state) {
        decorations.SetData({i % records, i & 1, 1, 0});
        ++i;
    }
    EndScaling();
}
BENCHMARK(BM_Scaling_DecorationSetData)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// One achievement scored among 60 x scale of them.
void BM_Scaling_AchievementAddScore(benchmark::State& state) {
    game::DataManager* manager = FreshManager();
    const int records = 60 * static_cast<int>(state.range(0));
    game::OrderedDict<game::ModelAchievementData> filled;
    for (int a = 0; a < records; ++a) filled.Set(std::to_string(a), {a, 500, 0, 0});
    engine::Prefs::SetString("achievement", game::RecordJson::MapToText(filled));
    manager->Model().LoadAllDatas();
    int i = 0;
    for (auto _ : state) {
        manager->Model().achievement.AddScore(i % records, 1);
        ++i;
    }
    EndScaling();
}
BENCHMARK(BM_Scaling_AchievementAddScore)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

std::string IntMapText(int keys) {
    game::IntValues values;
    for (int i = 0; i < keys; ++i) values.Set("counter_key_" + std::to_string(i), i * 7);
    return game::JsonText::ToJson(values);
}

// A store's whole-number map read from its saved text (300 x scale keys).
void BM_Scaling_StoreIntMapRead(benchmark::State& state) {
    engine::Prefs::UseMemory();
    const std::string text = IntMapText(300 * static_cast<int>(state.range(0)));
    game::DataManagerBase store("common");
    for (auto _ : state) {
        game::IntValues values = store.LoadIntValues(text);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_Scaling_StoreIntMapRead)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// The anchor: the same text parsed by the JSON library into its plain (sorted) object.
void BM_Scaling_PlainJsonParse(benchmark::State& state) {
    const std::string text = IntMapText(300 * static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::Json json = engine::Json::parse(text);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(BM_Scaling_PlainJsonParse)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per iteration, so the ratios can be printed once every benchmark has run.
void PrintRatios(const bench::MedianReporter& medians) {
    auto seconds = [&](const std::string& name) {
        const bench::Times* t = medians.Find(name);
        return t ? t->real : -1.0;
    };
    std::printf("\nGrowth against linear (median time at Nx / (N x median time at 1x); 1.0 is linear):\n");
    for (const char* family :
         {"BM_Scaling_FullSyncBody", "BM_Scaling_DecorationSetData", "BM_Scaling_AchievementAddScore",
          "BM_Scaling_StoreIntMapRead", "BM_Scaling_PlainJsonParse"}) {
        const double base = seconds(std::string(family) + "/1");
        if (base <= 0) continue;
        std::printf("  %-32s", family);
        for (int n : {10, 100})
            if (const double t = seconds(std::string(family) + "/" + std::to_string(n)); t > 0)
                std::printf("  %3dx: %5.2f", n, t / (n * base));
        std::printf("\n");
    }
    std::printf("Store int-map read against the plain parse of the same text, paired:\n");
    engine::Prefs::UseMemory();
    game::DataManagerBase store("common");
    for (int n : {1, 10, 100}) {
        const std::string text = IntMapText(300 * n);
        const int ops = 1000 / n;
        const bench::PairedRatio r = bench::Paired(
            [&] {
                for (int i = 0; i < ops; ++i) benchmark::DoNotOptimize(engine::Json::parse(text));
            },
            [&] {
                for (int i = 0; i < ops; ++i) benchmark::DoNotOptimize(store.LoadIntValues(text));
            });
        bench::PrintPaired((std::to_string(n) + "x (" + std::to_string(300 * n) + " keys)").c_str(), r, ops);
    }
}

}  // namespace

int main(int argc, char** argv) { return bench::RunWithMedians(argc, argv, PrintRatios); }
