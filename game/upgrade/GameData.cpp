/*
 * Keeps upgrade values and hired doctors in the per-hospital stores of the data manager. The typed
 * getters and setters build a text key from a fixed prefix and an id; reads then go through
 * GetRankUpgrade and writes through Store, both for the current hospital. Doctors are kept as JSON
 * text, one record per specialty, which DoctorItem converts. Without a data manager, reads fall
 * back to defaults and hospital writes are logged and dropped.
 */
#include "game/upgrade/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

constexpr const char* kCategory = "GameData";

DataHospital* HospitalStore(int hospital) {
    DataManager* data = DataManager::GetInstance();
    return data ? &data->GetDataHospital(hospital) : nullptr;
}

std::string DoctorKey(int id) { return "Doctor" + std::to_string(id); }

// Returns 0 whether or not the value was kept, so the setters that pass this result on do not
// report the stored value. SetPatience is the exception and returns its argument.
float Store(const std::string& key, float value) {
    if (DataHospital* store = HospitalStore(GameSetting::IDHospital()))
        store->SetFloat(key, value);
    else
        engine::Log::Error(kCategory, "no data manager: " + key + " is not kept");
    return 0;
}

}  // namespace

std::string DoctorItem::ToJson() const {
    engine::OrderedJson j;
    j["numDoctor"] = numDoctor;
    // An empty list is written as null instead of []. FromJson accepts only an array here, so null
    // reads back as an empty list.
    j["IdGender"] = IdGender.empty() ? engine::OrderedJson() : engine::OrderedJson(IdGender);
    return j.dump();
}

// Tolerates damaged records: text that is not a JSON object gives a default item, and a field of
// the wrong type keeps its default. Genders that are not integers are dropped, so
// {"numDoctor":2,"IdGender":[1,"x"]} yields a count of 2 with one gender; users of the list must
// check its size.
DoctorItem DoctorItem::FromJson(const std::string& text) {
    DoctorItem item;
    auto j = engine::ParseOrderedJson(text);
    if (!j || !j->is_object()) {
        engine::Log::Warning(kCategory, "unreadable doctor record: " + text);
        return item;
    }
    if (auto it = j->find("numDoctor"); it != j->end() && it->is_number_integer())
        item.numDoctor = it->get<int>();
    if (auto it = j->find("IdGender"); it != j->end() && it->is_array())
        for (const auto& g : *it)
            if (g.is_number_integer()) item.IdGender.push_back(g.get<int>());
    return item;
}

// Level 1 stands in while there is no data manager.
int GameData::OnGetLevel() {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetDataWorldmap(GameSetting::IDWorldMap).Level() : 1;
}

// Reads from the hospital given, which need not be the current one. The default is only handed
// back, not stored.
float GameData::GetRankUpgrade(const std::string& key, float Default, int idHos) {
    DataHospital* store = HospitalStore(idHos);
    return store ? store->GetFloat(key, Default) : Default;
}

float GameData::GetRankUpgrade(const std::string& key, float Default) {
    return GetRankUpgrade(key, Default, GameSetting::IDHospital());
}

// Besides storing the rank, each call adds one to the world map's upgrade counter, even when the
// rank is unchanged. Store alone does not count, which is why the other setters leave the counter
// as it is.
float GameData::SetRankUpgrade(const std::string& key, float SetRank) {
    if (DataManager* data = DataManager::GetInstance()) {
        DataWorldmap& map = data->GetDataWorldmap(GameSetting::IDWorldMap);
        map.CountUpgrade(map.CountUpgrade() + 1);
    }
    return Store(key, SetRank);
}

// Prefix "P", hospital 2 and id 5 give "P25". Values already saved are found by this exact text,
// so a change of layout would lose sight of them.
std::string GameData::RankKey(const char* prefix, int hospital, int id) {
    return prefix + std::to_string(hospital) + std::to_string(id);
}

float GameData::GetSpeedHealing(int IDDoctor, float DefaultSpeedHealing) {
    return GetRankUpgrade("_SpeedDoctorHealing" + std::to_string(IDDoctor), DefaultSpeedHealing);
}

float GameData::SetSpeedHealing(int IDDoctor, float SetSpeedHealing) {
    return Store("_SpeedDoctorHealing" + std::to_string(IDDoctor), SetSpeedHealing);
}

// SetSlot(2, 3) stores 3 under "DeviceSlot2" and GetSlot(2, 1) then returns 3, or 1 if nothing was
// stored. Each getter and setter pair must go on building the same key.
float GameData::GetSlot(int IDDevice, float DefaultSlot) {
    return GetRankUpgrade("DeviceSlot" + std::to_string(IDDevice), DefaultSlot);
}

float GameData::SetSlot(int IDDevice, float SetSlot) {
    return Store("DeviceSlot" + std::to_string(IDDevice), SetSlot);
}

float GameData::GetSpeed(int IDDevice, float DefaultSpeed) {
    return GetRankUpgrade("DeviceSpeed" + std::to_string(IDDevice), DefaultSpeed);
}

float GameData::SetSpeed(int IDDevice, float SetSpeed) {
    return Store("DeviceSpeed" + std::to_string(IDDevice), SetSpeed);
}

float GameData::GetRevenue(int IDRevenue, float DefaultRevenue) {
    return GetRankUpgrade("RevenueRevenue" + std::to_string(IDRevenue), DefaultRevenue);
}

float GameData::SetRevenue(int IDRevenue, float SetRevenue) {
    return Store("RevenueRevenue" + std::to_string(IDRevenue), SetRevenue);
}

float GameData::GetDeviceAuto(int IDDeviceAuto, int DefaultDeviceAuto) {
    // The store holds floats, so the integer setting is converted on the way in and comes back as
    // a float.
    return GetRankUpgrade("DeviceAutoDeviceAuto" + std::to_string(IDDeviceAuto),
                          static_cast<float>(DefaultDeviceAuto));
}

float GameData::SetDeviceAuto(int IDDeviceAuto, int SetDeviceAuto) {
    return Store("DeviceAutoDeviceAuto" + std::to_string(IDDeviceAuto), static_cast<float>(SetDeviceAuto));
}

float GameData::GetPatience(int IDPatience, float DefaultPatience) {
    return GetRankUpgrade("PatiencePatience" + std::to_string(IDPatience), DefaultPatience);
}

float GameData::SetPatience(int IDPatience, float SetPatience) {
    Store("PatiencePatience" + std::to_string(IDPatience), SetPatience);
    return SetPatience;
}

// Reading can also write: a specialty with no record yet gets an empty one saved, so later reads
// find text to parse.
DoctorItem GameData::GetDataDoctor(int IDDoctor) {
    DataHospital* hospital = HospitalStore(GameSetting::IDHospital());
    if (!hospital) {
        engine::Log::Error(kCategory, "no data manager: the doctors of the hospital are not kept");
        return DoctorItem();
    }
    // Doctor() takes no id, so the key has to be selected before each read or write of a record.
    hospital->Key(DoctorKey(IDDoctor));
    const std::string text = hospital->Doctor();
    if (text.empty()) {
        DoctorItem empty;
        hospital->Doctor(empty.ToJson());
        return empty;
    }
    return DoctorItem::FromJson(text);
}

// Adds one doctor to the specialty's record by reading it, changing it and writing it back whole.
// The count and the gender list grow together: a record of 1 with [1] becomes, after hiring gender
// 0, 2 with [1,0]. The order of the list is the order of hiring, and the detail popup relies on it
// to match doctors to figures.
void GameData::SetDataDoctor(int IDDoctor, int GenderDoctor) {
    DataHospital* hospital = HospitalStore(GameSetting::IDHospital());
    if (!hospital) {
        engine::Log::Error(kCategory, "no data manager: the doctor hired is not kept");
        return;
    }
    hospital->Key(DoctorKey(IDDoctor));
    const std::string text = hospital->Doctor();
    DoctorItem item = text.empty() ? DoctorItem() : DoctorItem::FromJson(text);
    item.numDoctor += 1;
    item.IdGender.push_back(GenderDoctor);
    hospital->Doctor(item.ToJson());
}

}  // namespace game
