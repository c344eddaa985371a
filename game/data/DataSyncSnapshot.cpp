// Applying a server snapshot: DataSyncUtils::SaveData and the record-map rewrites it uses.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/daily/ModelAchievementData.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"
#include "game/data/ModelDecorateData.h"
#include "game/data/ModelFashionData.h"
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
        case MapKind::Int:
            return JsonText::ParseInts(text, &error).has_value();
        case MapKind::Float:
            return JsonText::ParseFloats(text, &error).has_value();
        case MapKind::String:
            return JsonText::ParseStrings(text, &error).has_value();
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

// Preference entries the game reads straight as whole numbers (not through a store); a snapshot carries
// them as texts, and storing a text there would make every read fall back to its default.
constexpr std::array<std::string_view, 10> kWholeNumberEntries = {
    "CurrentHosp", "RankMinigameRun",  "BackGroundMiniGameRunner", "TutDraw",
    "Open_Avatar", "DifficultLevel",   "DifficultLevelComplete",   "streakWinRate",
    "SkinMC",      "FirstSessionOfDay"};

// Record stores kept under their bare prefix: an object of records, each itself an object.
constexpr std::array<std::string_view, 4> kRecordObjectEntries = {"season_pass", "ssp_task", "event_racing",
                                                                  "Happiness"};

template <std::size_t N>
bool IsOneOf(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsRecordObjectMap(const std::string& text, std::string& error) {
    auto parsed = engine::ParseOrderedJson(text);
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return false;
    }
    for (const auto& [key, record] : parsed->items()) {
        if (!record.is_object()) {
            error = "record \"" + key + "\" is not an object";
            return false;
        }
    }
    return true;
}

// The wardrobe's owned items ride in the fashion store's text map as one text: {part: [item, ...]}.
bool IsFashionRecords(const std::string& storeText, std::string& error) {
    auto strings = JsonText::ParseStrings(storeText, &error);
    if (!strings) return false;
    const std::string* owned = strings->Find(DataFashion::kRecordsKey);
    if (!owned || owned->empty()) return true;
    auto parsed = engine::ParseOrderedJson(*owned);
    bool ok = parsed && parsed->is_object();
    if (ok) {
        for (const auto& [part, items] : parsed->items()) {
            ok = items.is_array();
            for (std::size_t i = 0; ok && i < items.size(); ++i)
                ok = ModelFashionData::FromObject(items[i]).has_value();
            if (!ok) break;
        }
    }
    if (!ok) error = "its owned-item list cannot be read";
    return ok;
}

// The value to stage for one member (a text, or a whole number for an entry read as one), or nullopt
// when the member cannot be stored the way its reader expects.
std::optional<engine::OrderedJson> PrepareMember(const std::string& name, const std::string& text,
                                                 const std::unordered_map<std::string, MapKind>& storeMaps,
                                                 const std::string& fashionTexts) {
    std::string error;
    std::optional<MapKind> mapKind = DecorateBaseMap(name);
    if (auto kind = storeMaps.find(name); kind != storeMaps.end()) mapKind = kind->second;
    std::optional<engine::OrderedJson> staged;
    if (mapKind) {
        if (ValidMap(*mapKind, text, error) && (name != fashionTexts || IsFashionRecords(text, error)))
            staged = text;
    } else if (IsOneOf(kWholeNumberEntries, name)) {
        if (auto number = RecordJson::Whole(engine::OrderedJson(text)))
            staged = *number;
        else
            error = "not a whole number";
    } else if (IsOneOf(kRecordObjectEntries, name)) {
        if (IsRecordObjectMap(text, error)) staged = text;
    } else {
        std::optional<std::string> rewritten = text;
        if (name == "achievement") {
            rewritten = DataSyncUtils::GetAchievementNewDataJson(name, text);
        } else if (name.starts_with("decorate_")) {
            // World maps too: their records are logged in the array form like the hospitals'.
            rewritten = DataSyncUtils::GetDecorateNewDataJson(name, text);
        } else if (name.starts_with("upgrade_")) {
            rewritten = DataSyncUtils::GetUpgradeNewDataJson(name, text);
        }
        if (rewritten)
            staged = std::move(*rewritten);
        else
            error = "its record map cannot be read";
    }
    if (!staged)
        DataUtils::LogException(
            kLogType, "snapshot member \"" + name + "\" skipped, this device keeps its own value: " + error);
    return staged;
}

// A test stands in for a kill here: it is told the number of each preference write of an apply.
std::function<void(int)>& ApplyWriteHook() {
    static std::function<void(int)> hook;
    return hook;
}

// The staged form: every write, the names the apply must not erase, and the number of writes, so that a
// staged file that is not whole is recognised instead of half applied.
struct StagedSnapshot {
    engine::OrderedJson writes = engine::OrderedJson::object();
    std::vector<std::string> kept;

    engine::OrderedJson ToJson() const {
        return engine::OrderedJson{{"writes", writes}, {"kept", kept}, {"count", writes.size()}};
    }

    static std::optional<StagedSnapshot> FromText(const std::string& text) {
        auto json = engine::ParseOrderedJson(text);
        if (!json || !json->is_object()) return std::nullopt;
        auto writes = json->find("writes");
        auto kept = json->find("kept");
        auto count = json->find("count");
        if (writes == json->end() || !writes->is_object() || kept == json->end() || !kept->is_array() ||
            count == json->end() || !count->is_number_unsigned() ||
            count->get<std::size_t>() != writes->size())
            return std::nullopt;
        StagedSnapshot staged;
        for (const auto& [name, value] : writes->items()) {
            if (!value.is_string() && !(value.is_number_integer() && RecordJson::Whole(value)))
                return std::nullopt;
            staged.writes[name] = value;
        }
        for (const auto& name : *kept) {
            if (!name.is_string()) return std::nullopt;
            staged.kept.push_back(name.get<std::string>());
        }
        return staged;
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
    std::string parseError;
    auto snapshot = engine::ParseOrderedJson(jsonData, &parseError);
    if (!snapshot || !snapshot->is_object()) {
        DataUtils::LogException(kLogType, "the server snapshot is not a JSON object; nothing applied" +
                                              (parseError.empty() ? std::string() : " (" + parseError + ")"));
        return false;
    }
    if (!manager) {
        DataUtils::LogException(kLogType, "no data manager to apply the server snapshot; nothing applied");
        return false;
    }
    // Every member is checked before anything is erased; one that fails is skipped and this device's
    // value under that name is kept, so one bad member never keeps a player from restoring a save.
    const auto storeMaps = KnownStoreMaps(*manager);
    const std::string fashionTexts = manager->Model().fashion.GetStringStorageKey();
    StagedSnapshot staged;
    for (const auto& [name, value] : snapshot->items()) {
        if (name.empty() || value.is_null()) continue;
        const std::string text = JsonText::MemberText(value);
        if (text.empty()) continue;
        if (IsNeverStored(name)) continue;  // this device's own keys are not the server's to replace
        if (auto prepared = PrepareMember(name, text, storeMaps, fashionTexts))
            staged.writes[name] = std::move(*prepared);
        else
            staged.kept.push_back(name);
    }
    // The checked snapshot is kept until it is wholly stored, so a kill halfway is finished at the next
    // start instead of leaving half a save.
    const engine::OrderedJson pending = staged.ToJson();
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

void DataSyncUtils::SetApplyWriteHook(std::function<void(int)> hook) { ApplyWriteHook() = std::move(hook); }

bool DataSyncUtils::ResumePendingSnapshot() {
    const std::filesystem::path path(PendingSnapshotPath());
    // A kill while the staged file was written leaves only its temporary file, and nothing was applied.
    const std::string tempPrefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(tempPrefix)) {
            std::error_code removeError;
            std::filesystem::remove(entry.path(), removeError);
        }
    }
    auto text = engine::Files::ReadText(path.string());
    if (!text) return false;
    auto pending = StagedSnapshot::FromText(*text);
    if (!pending) {
        DataUtils::LogException(kLogType, "an unreadable staged snapshot was dropped; the save is unchanged");
        engine::Files::Delete(path.string());
        return false;
    }
    engine::Log::Warning("data", "finishing a server snapshot that was interrupted");
    StoreSnapshot(pending->ToJson());
    ReloadGameDatas();
    return true;
}

void DataSyncUtils::StoreSnapshot(const engine::OrderedJson& pending) {
    const engine::OrderedJson& writes = pending.at("writes");
    std::unordered_set<std::string> untouched;
    for (const auto& name : pending.at("kept")) untouched.insert(name.get<std::string>());
    for (const auto& [name, value] : writes.items()) untouched.insert(name);
    int count = 0;
    auto beforeWrite = [&count] {
        ++count;
        if (ApplyWriteHook()) ApplyWriteHook()(count);
    };
    // Erase around the device-local keys, the kept names and those about to be written: a kill at any
    // point loses none of this device's own values, and finishing again gives the same save.
    for (const std::string& key : engine::Prefs::Keys()) {
        if (IsDeviceLocalKey(key) || untouched.contains(key)) continue;
        beforeWrite();
        engine::Prefs::DeleteKey(key);
    }
    for (const auto& [name, value] : writes.items()) {
        beforeWrite();
        if (value.is_string())
            engine::Prefs::SetString(name, value.get_ref<const std::string&>());
        else
            engine::Prefs::SetInt(name, value.get<int>());
    }
    engine::Prefs::Save();
    engine::Files::Delete(PendingSnapshotPath());
}

void DataSyncUtils::DeleteAllKeyWithIgnore() {
    for (const std::string& key : engine::Prefs::Keys())
        if (!IsDeviceLocalKey(key)) engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}

void DataSyncUtils::ReloadGameDatas() {
    if (DataManager* manager = dataManager()) manager->Model().LoadAllDatas();
}

}  // namespace game
