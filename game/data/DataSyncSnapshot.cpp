// Applying a server snapshot: DataSyncUtils::SaveData and the record-map rewrites it uses.
#include <algorithm>
#include <unordered_map>
#include <variant>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"
#include "game/data/ModelDecorateData.h"
#include "game/data/ModelUpgradeData.h"
#include "game/data/RecordJson.h"

namespace game {
namespace {

constexpr std::string_view kLogType = "DataSyncUtils";

// The record map of a snapshot member in the stored object form {"<id>": record}, keyed by each
// record's own id. A record given as a too-short or absent array is skipped; anything unreadable
// (the map, a record text, a number) fails the whole map.
template <class Record, class IdOf>
std::optional<std::string> RewriteRecordMap(std::string_view rawJson, IdOf idOf) {
    auto parsed = engine::ParseOrderedJson(rawJson);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    OrderedDict<Record> records;
    for (const auto& [key, value] : parsed->items()) {
        if (!RecordJson::Whole(engine::OrderedJson(key))) return std::nullopt;  // keys are ids
        const std::string text = JsonText::MemberText(value);
        auto element = engine::ParseOrderedJson(text);
        if (!element) return std::nullopt;
        std::optional<Record> record;
        if (text.starts_with("{")) {
            record = Record::FromObject(*element);
            if (!record) return std::nullopt;
        } else {
            if (element->is_null()) continue;
            if (!element->is_array()) return std::nullopt;
            if (element->size() < Record::kArrayLength) continue;
            record = Record::FromArray(*element);
            if (!record) return std::nullopt;
        }
        records.Set(std::to_string(idOf(*record)), *record);
    }
    return RecordJson::MapToText(records);
}

enum class MapKind { Int, Float, String };

// Every store map a snapshot may carry, by entry name, so its text can be checked before anything is
// erased: the store list, every world map made so far (at least 1), hospitals 1..7, their record
// stores' base maps and the upgrade stores' shared maps.
std::unordered_map<std::string, MapKind> KnownStoreMaps(DataManager& manager) {
    std::unordered_map<std::string, MapKind> maps;
    auto add = [&](DataManagerBase& store) {
        maps[store.GetIntStorageKey()] = MapKind::Int;
        maps[store.GetFloatStorageKey()] = MapKind::Float;
        maps[store.GetStringStorageKey()] = MapKind::String;
    };
    for (DataManagerBase* store : manager.Model().listDatas()) add(*store);
    manager.GetDataWorldmap(1);
    for (const auto& [id, world] : manager.Model().dataWorldmapCurrency()) {
        add(*world);
        add(world->dataDecorate);
    }
    for (int id = 1; id <= 7; ++id) {
        DataHospital& hospital = manager.GetDataHospital(id);
        add(hospital);
        add(hospital.dataDecorate);
        add(hospital.dataUpgrade);
    }
    return maps;
}

bool ValidMap(MapKind kind, const std::string& text, std::string& error) {
    switch (kind) {
        case MapKind::Int: return JsonText::ParseInts(text, &error).has_value();
        case MapKind::Float: return JsonText::ParseFloats(text, &error).has_value();
        case MapKind::String: return JsonText::ParseStrings(text, &error).has_value();
    }
    return false;
}

// A decoration store's own base maps ("decorate_<owner>_i" ...) are plain store maps, also for an
// owner whose store this device has not made yet (a world map not opened here): they hold options,
// not records, and must not go through the record rewrite.
std::optional<MapKind> DecorateBaseMap(const std::string& name) {
    if (!name.starts_with("decorate_")) return std::nullopt;
    if (name.ends_with("_i")) return MapKind::Int;
    if (name.ends_with("_f")) return MapKind::Float;
    if (name.ends_with("_s")) return MapKind::String;
    return std::nullopt;
}

// The text to store for one member, or nullopt when the member cannot be stored.
std::optional<std::string> PrepareMember(const std::string& name, const std::string& text,
                                         const std::unordered_map<std::string, MapKind>& storeMaps) {
    std::optional<MapKind> mapKind = DecorateBaseMap(name);
    if (auto kind = storeMaps.find(name); kind != storeMaps.end()) mapKind = kind->second;
    if (mapKind) {
        std::string error;
        if (!ValidMap(*mapKind, text, error)) {
            DataUtils::LogException(kLogType, "snapshot member \"" + name + "\": " + error);
            return std::nullopt;
        }
        return text;
    }
    std::optional<std::string> rewritten = text;
    if (name == "achievement") {
        rewritten = DataSyncUtils::GetAchievementNewDataJson(name, text);
    } else if (name.starts_with("decorate_")) {
        // World maps too: their records are logged in the array form like the hospitals'.
        rewritten = DataSyncUtils::GetDecorateNewDataJson(name, text);
    } else if (name.starts_with("upgrade_")) {
        rewritten = DataSyncUtils::GetUpgradeNewDataJson(name, text);
    }
    if (!rewritten) DataUtils::LogException(kLogType, "snapshot member \"" + name + "\" cannot be read");
    return rewritten;
}

// A preference value kept across the erase, in the type it is held in (the declared type first).
struct PrefValueCopy {
    std::variant<int, float, std::string> value;

    static PrefValueCopy Read(const std::string& key, DATA_TYPE declared) {
        using engine::Prefs;
        // A key read with two different defaults gives the same answer only in the type it holds.
        auto asInt = [&]() -> std::optional<PrefValueCopy> {
            int v = Prefs::GetInt(key, 0);
            return v == Prefs::GetInt(key, 1) ? std::optional<PrefValueCopy>(PrefValueCopy{v}) : std::nullopt;
        };
        auto asFloat = [&]() -> std::optional<PrefValueCopy> {
            float v = Prefs::GetFloat(key, 0.0f);
            return v == Prefs::GetFloat(key, 1.0f) ? std::optional<PrefValueCopy>(PrefValueCopy{v})
                                                   : std::nullopt;
        };
        auto asString = [&]() -> std::optional<PrefValueCopy> {
            std::string v = Prefs::GetString(key, "0");
            return v == Prefs::GetString(key, "1") ? std::optional<PrefValueCopy>(PrefValueCopy{v})
                                                   : std::nullopt;
        };
        std::optional<PrefValueCopy> found = declared == DATA_TYPE::INT     ? asInt()
                                             : declared == DATA_TYPE::FLOAT ? asFloat()
                                                                            : asString();
        if (!found) found = asInt();
        if (!found) found = asString();
        if (!found) found = asFloat();
        return found ? *found : PrefValueCopy{std::string()};
    }

    void Write(const std::string& key) const {
        if (const int* i = std::get_if<int>(&value))
            engine::Prefs::SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            engine::Prefs::SetFloat(key, *f);
        else
            engine::Prefs::SetString(key, std::get<std::string>(value));
    }
};

bool IsNeverStored(const std::string& name) {
    const auto& cats = DataSyncUtils::dictIgnoredKeySync();
    return DataSyncUtils::IsDeviceLocalKey(name) || std::find(cats.begin(), cats.end(), name) != cats.end();
}

}  // namespace

std::optional<std::string> DataSyncUtils::GetAchievementNewDataJson(std::string_view,
                                                                    std::string_view rawJson) {
    return RewriteRecordMap<ModelAchievementData>(rawJson,
                                                  [](const ModelAchievementData& r) { return r.ID; });
}

std::optional<std::string> DataSyncUtils::GetDecorateNewDataJson(std::string_view, std::string_view rawJson) {
    return RewriteRecordMap<ModelDecorateData>(rawJson, [](const ModelDecorateData& r) { return r.id; });
}

std::optional<std::string> DataSyncUtils::GetUpgradeNewDataJson(std::string_view, std::string_view rawJson) {
    return RewriteRecordMap<ModelUpgradeData>(rawJson, [](const ModelUpgradeData& r) { return r.id; });
}

bool DataSyncUtils::SaveData(const std::string& jsonData) {
    if (jsonData.empty()) return false;
    DataManager* manager = dataManager();
    auto snapshot = engine::ParseOrderedJson(jsonData);
    if (!snapshot || !snapshot->is_object()) {
        DataUtils::LogException(kLogType, "the server snapshot is not a JSON object; nothing applied");
        return false;
    }
    if (!manager) {
        DataUtils::LogException(kLogType, "no data manager to apply the server snapshot; nothing applied");
        return false;
    }
    // Everything is checked before the old save is erased, so a bad member leaves the save as it was.
    const auto storeMaps = KnownStoreMaps(*manager);
    std::vector<std::pair<std::string, std::string>> writes;
    for (const auto& [name, value] : snapshot->items()) {
        if (name.empty() || value.is_null()) continue;
        const std::string text = JsonText::MemberText(value);
        if (text.empty()) continue;
        if (IsNeverStored(name)) continue;  // this device's own keys are not the server's to replace
        auto prepared = PrepareMember(name, text, storeMaps);
        if (!prepared) {
            DataUtils::LogException(kLogType, "the server snapshot was refused; the save is unchanged");
            return false;
        }
        writes.emplace_back(name, std::move(*prepared));
    }
    // The checked snapshot is kept until it is wholly stored, so a kill halfway is finished at the next
    // start instead of leaving half a save.
    engine::OrderedJson pending = engine::OrderedJson::object();
    for (const auto& [name, text] : writes) pending[name] = text;
    if (!engine::Files::WriteText(PendingSnapshotPath(), JsonText::Dump(pending))) {
        DataUtils::LogException(kLogType, "the server snapshot cannot be staged; the save is unchanged");
        return false;
    }
    StoreSnapshot(pending);
    ReloadGameDatas();
    return true;
}

std::string DataSyncUtils::PendingSnapshotPath() {
    return engine::Files::Combine(engine::Files::PersistentDataPath(), "pending_snapshot.json");
}

bool DataSyncUtils::ResumePendingSnapshot() {
    const std::string path = PendingSnapshotPath();
    auto text = engine::Files::ReadText(path);
    if (!text) return false;
    auto pending = engine::ParseOrderedJson(*text);
    if (!pending || !pending->is_object()) {
        DataUtils::LogException(kLogType, "an unreadable staged snapshot was dropped");
        engine::Files::Delete(path);
        return false;
    }
    engine::Log::Warning("data", "finishing a server snapshot that was interrupted");
    StoreSnapshot(*pending);
    ReloadGameDatas();
    return true;
}

void DataSyncUtils::StoreSnapshot(const engine::OrderedJson& pending) {
    DeleteAllKeyWithIgnore();
    for (const auto& [name, text] : pending.items())
        if (text.is_string()) engine::Prefs::SetString(name, text.get_ref<const std::string&>());
    engine::Prefs::Save();
    engine::Files::Delete(PendingSnapshotPath());
}

void DataSyncUtils::DeleteAllKeyWithIgnore() {
    struct Kept {
        std::string key;
        PrefValueCopy value;
    };
    std::vector<Kept> kept;
    for (const auto& [key, type] : dictIgnoredKey()) {
        if (!engine::Prefs::HasKey(key)) continue;
        kept.push_back({key, PrefValueCopy::Read(key, type)});
    }
    DataUtils::DeleteAll();
    for (const auto& k : kept) k.value.Write(k.key);
    engine::Prefs::Save();
}

void DataSyncUtils::ReloadGameDatas() {
    if (DataManager* manager = dataManager()) manager->Model().LoadAllDatas();
}

}  // namespace game
