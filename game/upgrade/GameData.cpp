#include "game/upgrade/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "GameData";

DataHospital* CurrentHospital() {
    DataManager* data = DataManager::GetInstance();
    if (!data) {
        engine::Log::Error(kCategory, "no data manager: the doctors of the hospital are not kept");
        return nullptr;
    }
    return &data->GetDataHospital(GameSetting::IDHospital());
}

std::string DoctorKey(int id) { return "Doctor" + std::to_string(id); }

}  // namespace

std::string DoctorItem::ToJson() const {
    engine::OrderedJson j;
    j["numDoctor"] = numDoctor;
    j["IdGender"] = IdGender.empty() ? engine::OrderedJson() : engine::OrderedJson(IdGender);
    return j.dump();
}

DoctorItem DoctorItem::FromJson(const std::string& text) {
    DoctorItem item;
    auto j = engine::ParseOrderedJson(text);
    if (!j || !j->is_object()) return item;
    if (auto it = j->find("numDoctor"); it != j->end() && it->is_number()) item.numDoctor = it->get<int>();
    if (auto it = j->find("IdGender"); it != j->end() && it->is_array())
        item.IdGender = it->get<std::vector<int>>();
    return item;
}

int GameData::OnGetLevel() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).Level() : 1;
}

DoctorItem GameData::GetDataDoctor(int id) {
    DataHospital* hospital = CurrentHospital();
    if (!hospital) return DoctorItem();
    hospital->Key(DoctorKey(id));
    const std::string text = hospital->Doctor();
    if (text.empty()) {
        DoctorItem empty;
        hospital->Doctor(empty.ToJson());
        return empty;
    }
    return DoctorItem::FromJson(text);
}

void GameData::SetDataDoctor(int id, int gender) {
    DoctorItem item = GetDataDoctor(id);
    DataHospital* hospital = CurrentHospital();
    if (!hospital) return;
    item.numDoctor += 1;
    item.IdGender.push_back(gender);
    hospital->Key(DoctorKey(id));
    hospital->Doctor(item.ToJson());
}

float GameData::GetRankUpgrade(const std::string& key, float defaultValue, int hospitalId) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return defaultValue;
    DataHospital& store = data->GetDataHospital(hospitalId);
    return store.HasKey(key) ? store.GetFloat(key) : defaultValue;
}

float GameData::GetRankUpgrade(const std::string& key, float defaultValue) {
    return GetRankUpgrade(key, defaultValue, GameSetting::IDHospital());
}

float GameData::GetSlot(int id, float defaultValue) {
    return GetRankUpgrade("DeviceSlot" + std::to_string(id), defaultValue);
}

float GameData::GetSpeed(int id, float defaultValue) {
    return GetRankUpgrade("DeviceSpeed" + std::to_string(id), defaultValue);
}

float GameData::GetRevenue(int id, float defaultValue) {
    return GetRankUpgrade("RevenueRevenue" + std::to_string(id), defaultValue);
}

float GameData::GetDeviceAuto(int id, int defaultValue) {
    return GetRankUpgrade("DeviceAutoDeviceAuto" + std::to_string(id), static_cast<float>(defaultValue));
}

float GameData::GetPatience(int id, float defaultValue) {
    return GetRankUpgrade("PatiencePatience" + std::to_string(id), defaultValue);
}

float GameData::GetSpeedHealing(int kind, float defaultValue) {
    return GetRankUpgrade("_SpeedDoctorHealing" + std::to_string(kind), defaultValue);
}

}  // namespace game
