// Cost of a store write (whole-map save to the SQLite preference file plus its change-log entry) and of
// building the full sync body of a late-game save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/ConnectDB.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"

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
// decorations, a full wardrobe, and the record stores' texts.
void FillLateGameSave(game::DataManager& manager) {
    game::DataModel& m = manager.Model();
    for (int i = 0; i < 300; ++i) m.common.SetInt("common_counter_" + std::to_string(i), i);
    for (int i = 0; i < 60; ++i)
        m.common.SetString("common_time_" + std::to_string(i), "2024/03/10 12:00:00");
    for (int i = 0; i < 20; ++i)
        m.common.SetFloat("common_volume_" + std::to_string(i), 0.1f * static_cast<float>(i));
    for (int i = 0; i < 40; ++i) m.currency.SetInt("currency_counter_" + std::to_string(i), 1000 + i);
    for (int i = 0; i < 10; ++i)
        m.currency.SetString("Boost_Infi_" + std::to_string(i), "2024/03/11 08:00:00");
    for (int i = 0; i < 120; ++i) m.iap.SetInt("offer_flag_" + std::to_string(i), i % 3);
    for (int i = 0; i < 40; ++i) m.iap.SetString("offer_time_" + std::to_string(i), "2024/03/12 00:00:00");
    for (int h = 1; h <= 7; ++h) {
        m.tableDevices.SetInt("LV_Unlock" + std::to_string(h) + "Drugstores", 3);
        m.tableEndLess.SetInt("Level_EndLessNew" + std::to_string(h), 40);
        game::DataHospital& hospital = manager.GetDataHospital(h);
        for (int d = 0; d < 150; ++d)
            hospital.SetFloat("DeviceSpeed" + std::to_string(d), 1.25f * static_cast<float>(d));
        for (int d = 0; d < 10; ++d)
            hospital.SetString("Doctor" + std::to_string(d), R"({"numDoctor":2,"IdGender":[0,1]})");
        hospital.TotalStars(45);
        for (int d = 0; d < 40; ++d) hospital.dataDecorate.SetData({d, 1, 1, 0});
    }
    game::DataWorldmap& world = manager.GetDataWorldmap(1);
    world.Level(420);
    world.CurrentCoin(123456);
    for (int d = 0; d < 30; ++d) world.dataDecorate.SetData({d, 1, 0, 0});
    for (int part = 1; part <= 4; ++part) {
        game::DataFashion::FashionList list;
        for (int id = 0; id < 30; ++id) list.push_back({id, part, 1, 1, id / 10, 0});
        m.fashion.SetData(part, list);
    }
    for (int a = 0; a < 60; ++a) m.achievement.AddScore(a, 500);
    std::string records = "{";
    for (int r = 0; r < 80; ++r)
        records += (r ? "," : "") + ("\"" + std::to_string(r) + R"(":{"score":1200,"claimed":1})");
    records += "}";
    for (const char* key : {"season_pass", "ssp_task", "event_racing", "Happiness"})
        engine::Prefs::SetString(key, records);
}

void BM_FullSyncBodyLateGame(benchmark::State& state) {
    auto folder = TempFolder("stores_bench_fullbody");
    engine::Files::SetPersistentDataPath(folder.string());
    engine::Prefs::UseFile((folder / "prefs.sqlite").string());
    engine::World::Reset();
    auto* manager = engine::GameObject::Create("DataManager")->AddComponent<game::DataManager>();
    FillLateGameSave(*manager);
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

}  // namespace
