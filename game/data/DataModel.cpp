/*
 * Wires the fixed stores into one list, makes world-map and hospital stores on demand, and
 * refreshes them all in place. The refresh methods name their stores by hand instead of walking
 * that list, so a new store has to be added to each place that should cover it.
 */
#include "game/data/DataModel.h"

#include <string>

namespace game {
namespace {

// The decoration store's base maps and its cached records are refreshed by separate calls; leaving
// out the second would keep old records in memory.
void ReloadWorldmap(DataWorldmap& map) {
    map.LoadAllDatas();
    map.dataDecorate.LoadAllDatas();
    map.dataDecorate.ReloadRecords();
}

void ReloadHospital(DataHospital& hospital) {
    hospital.LoadAllDatas();
    hospital.dataUpgrade.LoadAllDatas();
    hospital.dataUpgrade.ReloadRecords();
    hospital.dataDecorate.LoadAllDatas();
    hospital.dataDecorate.ReloadRecords();
}

}  // namespace

DataModel::DataModel() {
    // These two are plain DataManagerBase objects with no subclass to supply a prefix, so they get
    // theirs before the list is handed out.
    tutorial.SetPrefix("tutorial");
    Devices.SetPrefix("Level_Devices");
    listDatas_ = {&Devices,      &social,     &common,       &currency,  &fashion,     &dailyBonus,
                  &tableDevices, &tableBoost, &tableEndLess, &iap,       &achievement, &tutorial,
                  &seasonPass,   &sspTask,    &eventRacing,  &happiness, &fashionWeek, &eventEmergencyRush,
                  &welcomeBack};
}

// Indexing adds an empty slot for a new id, which is filled at once; id 2 gets the prefix
// "world2". The store sits behind a unique_ptr, so its address stays the same as the map grows.
DataWorldmap& DataModel::GetDataWorldmap(int idWorldmap) {
    auto& slot = worldmaps_[idWorldmap];
    if (!slot) {
        slot = std::make_unique<DataWorldmap>();
        slot->idWorldmap = idWorldmap;
        slot->SetPrefix("world" + std::to_string(idWorldmap));
    }
    return *slot;
}

DataHospital& DataModel::GetDataHospital(int id) {
    auto& slot = hospitals_[id];
    if (!slot) {
        slot = std::make_unique<DataHospital>();
        slot->Id = id;
        slot->SetPrefix("hospital" + std::to_string(id));
    }
    return *slot;
}

void DataModel::LoadAllDatas() {
    for (DataManagerBase* store :
         std::initializer_list<DataManagerBase*>{&common, &currency, &fashion, &dailyBonus, &tableDevices,
                                                 &tableBoost, &tableEndLess, &iap, &achievement, &tutorial})
        store->LoadAllDatas();
    // Only hospitals already requested are in the map; the loop makes none.
    for (auto& [id, hospital] : hospitals_) ReloadHospital(*hospital);
    for (auto& [id, map] : worldmaps_) ReloadWorldmap(*map);
    for (DataManagerBase* store : std::initializer_list<DataManagerBase*>{
             &achievement, &Devices, &seasonPass, &sspTask, &eventRacing, &happiness, &fashionWeek})
        store->LoadAllDatas();
    // Also re-read: a stale copy here would overwrite the snapshot on its next write.
    for (DataManagerBase* store :
         std::initializer_list<DataManagerBase*>{&social, &eventEmergencyRush, &welcomeBack})
        store->LoadAllDatas();
}

// The "{}" texts stand in for the stored maps. Devices, social, tutorial, eventEmergencyRush,
// welcomeBack and the hospitals are not touched.
void DataModel::ReloadDatas() {
    for (DataManagerBase* store : std::initializer_list<DataManagerBase*>{
             &common, &currency, &fashion, &dailyBonus, &tableDevices, &tableBoost, &tableEndLess, &iap,
             &achievement, &seasonPass, &sspTask, &eventRacing, &happiness, &fashionWeek})
        store->LoadAllDatas("{}", "{}", "{}");
    for (auto& [id, map] : worldmaps_) ReloadWorldmap(*map);
}

}  // namespace game
