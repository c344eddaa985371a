// The two save summaries of DataSyncUtils for the local-versus-server choice.
#include "engine/io/Device.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/JsonText.h"
#include "game/map/TableHospitals.h"
#include "game/startup/DataLoginUtils.h"

namespace game {
namespace {

// A whole number of a store's saved map, read without creating a store (so nothing is written).
int IntOf(const std::string& mapText, const char* key, int missing) {
    // ParseInts is all or nothing: one member that is no int makes the whole map unreadable, and
    // then each key asked for reads as `missing`.
    auto values = JsonText::ParseInts(mapText, nullptr);
    if (!values) return missing;
    const int* v = values->Find(key);
    return v ? *v : missing;
}

// Members that are absent leave `data` as it was. "other_info" may arrive as an object or as a
// text holding one: MemberText yields JSON text in both cases, which is then parsed again.
void ReadResponse(const engine::OrderedJson& response, StorageData& data) {
    if (!response.is_object()) return;
    if (auto info = response.find("other_info"); info != response.end()) {
        auto other = engine::ParseOrderedJson(JsonText::MemberText(*info));
        if (other && other->is_object()) {
            if (auto name = other->find("device_name"); name != other->end())
                data.deviceName = JsonText::MemberText(*name);
        }
    }
    if (auto last = response.find("last_time_sync"); last != response.end())
        data.lastTimeSync = JsonText::MemberText(*last);
}

}  // namespace

std::string DataSyncUtils::OutOfRangeField(const StorageData& server) {
    // Far above what play earns, far below where sums and comparisons overflow; the level and the
    // hospital are held to the hospital table once it is loaded.
    constexpr int kMaxAmount = 100'000'000;
    // These bounds serve while the hospital table is not loaded; a loaded table replaces both.
    int levels = 10'000, hospitals = 7;
    GameConfigManager* config = GameConfigManager::Instance();
    if (config && !config->tableHospitals.empty()) {
        const auto* rows = config->tableHospitals.Find(server.mapId);
        if (!rows) return "map";
        hospitals = static_cast<int>(rows->size());
        levels = 0;
        // The levels of the map's hospitals add up to its last level, and one more is accepted
        // below. With two hospitals of 10 and 15 levels the sum is 25, so level 26 passes and 27
        // is reported.
        for (const HospitalItemData& row : *rows) levels += row.TotalLevel;
    }
    // Needed for the case without a table, where the lookup that rejects unknown maps is skipped.
    if (server.mapId < 1) return "map";
    if (server.levelId < 1 || server.levelId > levels + 1) return "level";
    if (server.NewestHos < 0 || server.NewestHos > hospitals) return "hospital";
    if (server.playerGem < 0 || server.playerGem > kMaxAmount) return "gems";
    if (server.coins < 0 || server.coins > kMaxAmount) return "coins";
    if (server.countUpgrade < 0 || server.countUpgrade > kMaxAmount) return "upgrades";
    return {};
}

// Reads the gems and the first world map out of the snapshot, then the device name and sync time
// out of the response. The order matters on an exception: what was filled before it stays, and the
// rest keeps its defaults.
StorageData DataSyncUtils::GetServerStorageData(const std::string& allDatas,
                                                const engine::OrderedJson* dataResponse) {
    StorageData data;
    try {
        auto snapshot = engine::ParseOrderedJson(allDatas);
        if (snapshot && snapshot->is_object()) {
            if (auto gems = snapshot->find(DataCurrency().GetIntStorageKey()); gems != snapshot->end())
                data.playerGem = IntOf(JsonText::MemberText(*gems), "player_gem", 0);
            if (auto world = snapshot->find("world1_i"); world != snapshot->end()) {
                const std::string text = JsonText::MemberText(*world);
                // An empty text gives 0, which leaves the map's fields untouched. A map without
                // "level" gives 1, the same default as DataWorldmap::Level, and is still read.
                const int level = text.empty() ? 0 : IntOf(text, "level", 1);
                if (level != 0) {
                    data.mapId = 1;
                    data.levelId = level;
                    data.coins = IntOf(text, "map_coin", 0);
                    data.countUpgrade = IntOf(text, "CountUpgrade", 0);
                    data.NewestHos = IntOf(text, "HospitalUnlocked", 1);
                }
            }
        }
        if (dataResponse) ReadResponse(*dataResponse, data);
    } catch (const std::exception&) {
        // A summary of a broken snapshot keeps its defaults.
    }
    // Zero stands for "not filled", so the summary does not leave here with level 0 or map 0.
    if (data.levelId == 0) data.levelId = 1;
    if (data.mapId == 0) {
        data.mapId = 1;
        data.mapName = "";
    }
    return data;
}

// Without a data model the summary keeps its defaults. The newest map is looked up first because
// it selects the world store that level, upgrades, hospital and coins are read from.
StorageData DataSyncUtils::GetLocalStorageData() {
    StorageData data;
    DataManager* manager = dataManager();
    if (!manager) return data;
    data.playerGem = manager->m_DataCurrency().CurrentGem();
    data.deviceName = engine::Device::DeviceName();
    data.lastTimeSync = DataLoginUtils::SyncLastTime();
    data.mapId = manager->GetNewestMap();
    DataWorldmap& world = manager->GetDataWorldmap(data.mapId);
    data.levelId = world.Level();
    data.countUpgrade = world.CountUpgrade();
    data.NewestHos = world.HospitalUnlocked();
    data.coins = world.CurrentCoin();
    // Level() covers a missing entry with its default of 1; this covers a stored 0.
    if (data.levelId == 0) data.levelId = 1;
    return data;
}

}  // namespace game
