// The full push body of DataSyncUtils, built from the stores themselves.
#include <array>

#include "engine/io/Prefs.h"
#include "game/data/DataManager.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"

namespace game {
namespace {

// Each of these is a whole record map stored under its bare name, so the body takes its text
// straight from the preference store.
constexpr std::array<const char*, 5> kRecordCategories = {"achievement", "season_pass", "ssp_task",
                                                          "event_racing", "Happiness"};
// Hospital ids run from 1 to this number. KnownStoreMaps in the snapshot code uses its own literal
// 7, so the two must change together.
constexpr int kHospitalCount = 7;

// The map text goes in as a JSON string, not as nested JSON, so its quotes are escaped on output.
// An earlier value under the same name is replaced.
void SetCh(engine::OrderedJson& body, const std::string& category, std::string text) {
    body[category]["ch"] = std::move(text);
}

}  // namespace

DataManager* DataSyncUtils::dataManager() { return DataManager::GetInstance(); }

// Lists the entry names of the full body; their order becomes the member order there. Names may
// repeat, since ToJson skips one it already has. Without a manager the list is empty.
std::vector<std::string> DataSyncUtils::GetAllDatasCategory() {
    std::vector<std::string> categories;
    DataManager* manager = dataManager();
    if (!manager) return categories;
    for (DataManagerBase* store : manager->Model().listDatas()) {
        categories.push_back(store->GetIntStorageKey());
        categories.push_back(store->GetStringStorageKey());
        categories.push_back(store->GetFloatStorageKey());
    }
    // World map 1 is made here if nothing has requested it yet, and it is the only world map in
    // the body.
    DataWorldmap& world = manager->GetDataWorldmap(1);
    categories.push_back(world.GetIntStorageKey());
    categories.push_back(world.GetFloatStorageKey());
    categories.push_back(world.GetStringStorageKey());
    categories.push_back(world.dataDecorate.GetStorageKeyPrefix());
    for (int id = 1; id <= kHospitalCount; ++id) {
        DataHospital& hospital = manager->GetDataHospital(id);
        categories.push_back(hospital.GetIntStorageKey());
        categories.push_back(hospital.GetFloatStorageKey());
        categories.push_back(hospital.GetStringStorageKey());
        categories.push_back(hospital.dataDecorate.GetStorageKeyPrefix());
    }
    for (const char* record : kRecordCategories) categories.emplace_back(record);
    return categories;
}

// Works in three passes: placeholders for every category, then the real texts, then one
// serialisation. A missing manager or a caught exception is logged and gives "", so the caller
// gets a whole body or none.
std::string DataSyncUtils::ToJson() {
    DataManager* manager = dataManager();
    if (!manager) {
        DataUtils::LogException("DataSyncUtils", "no data manager for the full body");
        return "";
    }
    try {
        engine::OrderedJson body = engine::OrderedJson::object();
        // The placeholders fix the member order, so the int, float, string order of the later
        // writes does not matter.
        for (const std::string& category : GetAllDatasCategory()) {
            if (!body.contains(category)) body[category] = {{"ch", engine::OrderedJson::object()}};
        }
        for (const char* record : kRecordCategories)
            SetCh(body, record, engine::Prefs::GetString(record, ""));
        // If two stores share an entry name, the later one in the list wins.
        for (DataManagerBase* store : manager->Model().listDatas()) {
            SetCh(body, store->GetIntStorageKey(), store->IntValuesToJson());
            SetCh(body, store->GetFloatStorageKey(), store->FloatValuesToJson());
            SetCh(body, store->GetStringStorageKey(), store->StringValuesToJson());
        }
        DataWorldmap& world = manager->GetDataWorldmap(1);
        SetCh(body, world.GetIntStorageKey(), world.IntValuesToJson());
        SetCh(body, world.GetFloatStorageKey(), world.FloatValuesToJson());
        SetCh(body, world.GetStringStorageKey(), world.StringValuesToJson());
        // World decoration records are taken as last written to the preference store, while each
        // hospital's come from its store object through DecorateDataToJson.
        const std::string worldDecorate = world.dataDecorate.GetStorageKeyPrefix();
        SetCh(body, worldDecorate, engine::Prefs::GetString(worldDecorate, ""));
        for (int id = 1; id <= kHospitalCount; ++id) {
            DataHospital& hospital = manager->GetDataHospital(id);
            SetCh(body, hospital.GetIntStorageKey(), hospital.IntValuesToJson());
            SetCh(body, hospital.GetFloatStorageKey(), hospital.FloatValuesToJson());
            SetCh(body, hospital.GetStringStorageKey(), hospital.StringValuesToJson());
            SetCh(body, hospital.dataDecorate.GetStorageKeyPrefix(),
                  hospital.dataDecorate.DecorateDataToJson());
        }
        // The body is several megabytes late in the game: one allocation instead of a string that
        // doubles (and is copied) a dozen times. Escaping the nested quotes adds about a fifth.
        std::size_t size = 0;
        // The 16 covers the quotes, colons, braces and comma around each entry. An 11-character
        // name with a 1000-character text counts 11 + 16 + 1250 = 1277. This only sizes the
        // reservation; a low estimate costs a reallocation, not data.
        for (const auto& [category, entry] : body.items()) {
            auto ch = entry.find("ch");
            size += category.size() + 16 +
                    (ch->is_string() ? ch->get_ref<const std::string&>().size() * 5 / 4 : 2);
        }
        std::string out;
        out.reserve(size);
        JsonText::AppendJson(out, body);
        return out;
    } catch (const std::exception& e) {
        DataUtils::LogException("DataSyncUtils", e.what());
        return "";
    }
}

}  // namespace game
