/*
 * Routes item, coin and tutorial requests to the store that holds the value: an id picks a world
 * map or hospital inside the data model, and the store does the reading or writing. Coin changes
 * go through the map store first and are then reported to both analytics services, so the reports
 * follow a change already made. Played time runs apart from this, on a repeating timer that feeds
 * the achievement store.
 */
#include "game/data/DataManager.h"

#include "engine/core/Log.h"
#include "game/data/DataSyncUtils.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {

void DataManager::Awake() {
    SingletonPersistent<DataManager>::Awake();
    // Only the registered instance resumes the snapshot; a duplicate manager waking up must not
    // apply it to its own data model.
    if (Instance() == this) DataSyncUtils::ResumePendingSnapshot();
}

DataModel* DataManager::GetDataModel() {
    DataManager* manager = Instance();
    return manager ? &manager->dataModel : nullptr;
}

int DataManager::GetNewestMap() const {
    const auto& maps = dataModel.dataWorldmapCurrency();
    // The map is ordered by id, so its last entry is the highest; with ids 1, 2 and 5 the result
    // is 5.
    int newest = maps.empty() ? 1 : maps.rbegin()->first;
    return newest > 1 ? newest : 1;
}

// The item queries down to GetOptionItemDeco read one field of the item's decoration record. A
// flag counts as set only at exactly 1; any other value reads as false.
bool DataManager::CheckBuyItemDeoco(int mapID, int itemId) {
    return GetDataWorldmap(mapID).dataDecorate.GetDecorateData(itemId).ShowOption == 1;
}

bool DataManager::GetItemDeocoUnlock(int mapID, int itemId) {
    return GetDataWorldmap(mapID).dataDecorate.GetDecorateData(itemId).Unlock == 1;
}

bool DataManager::CheckShowItemDeoco(int hosID, int itemId) {
    return GetDataHospital(hosID).dataDecorate.GetDecorateData(itemId).ShowOption == 1;
}

bool DataManager::GetItemDecorUnlock(int hosID, int itemId) {
    return GetDataHospital(hosID).dataDecorate.GetDecorateData(itemId).Unlock == 1;
}

int DataManager::GetOptionItemDeco(int idhos, int itemId) {
    return GetDataHospital(idhos).dataDecorate.GetDecorateData(itemId).IDOption;
}

void DataManager::SetItemDecorateData(int mapId, int option, int idItem) {
    GetDataWorldmap(mapId).dataDecorate.SetInt(std::to_string(idItem), option);
}

void DataManager::AddWorldmapCoin(int mapId, int value, const std::string& changeType,
                                  const std::string& detail, TYPE_ECONOMY type, bool raiseEvents) {
    GetDataWorldmap(mapId).AddCoin(value, raiseEvents);
    MyFirebaseTracking::TrackEarnSource(EnumToString(type), changeType, "COIN", value, 0);
    ByteBrewTracking::Instance()->TrackCoinChange(changeType, type, detail, value);
}

void DataManager::MinusWorldmapCoin(int mapId, int value, const std::string& changeType,
                                    const std::string& detail, bool raiseEvents) {
    DataWorldmap& map = GetDataWorldmap(mapId);
    map.MinusCoin(value, raiseEvents);
    // The balance is tested after the spend, so going below zero is only logged: the coins stay
    // negative and both reports are still sent.
    if (map.CurrentCoin() < 0)
        ENGINE_LOG_WARNING("data", "world map {} coins below zero after spending {} ({})", mapId, value,
                           changeType);
    MyFirebaseTracking::TrackSpentSource(changeType, detail, "COIN", value, 0);
    ByteBrewTracking::Instance()->TrackCoinChange(changeType, TYPE_ECONOMY::SPENT, detail, -value);
}

void DataManager::SetWorldmapCoin(int mapId, int value, const std::string& changeType,
                                  const std::string& detail, bool raiseEvents) {
    DataWorldmap& map = GetDataWorldmap(mapId);
    // Must be read before SetCoin replaces it. Going from 500 to 200 reports -300 to ByteBrew,
    // while Firebase gets the new balance, 200.
    const int before = map.CurrentCoin();
    map.SetCoin(value, nullptr, raiseEvents);
    MyFirebaseTracking::TrackEarnSource("SETCOIN", changeType, "COIN", value, 0);
    // The change report derives the balance before as after minus the amount, so report the difference.
    ByteBrewTracking::Instance()->TrackCoinChange(changeType, TYPE_ECONOMY::FORCESET, detail, value - before);
}

int DataManager::GetTutorial(const std::string& key) {
    // The prefix names the storage entry, so it is set ahead of each access.
    dataModel.tutorial.SetPrefix("tutorial");
    return dataModel.tutorial.GetInt(key, 0);
}

void DataManager::SetTutorial(const std::string& key, int state) {
    dataModel.tutorial.SetPrefix("tutorial");
    dataModel.tutorial.SetInt(key, state);
}

void DataManager::RecordTimePlayed() {
    // Cancelling first keeps a repeated call from running two timers and counting each second
    // twice.
    playedTime_.Cancel();
    auto tick = [this] { dataModel.achievement.PlayForXHour(1); };
    tick();
    playedTime_ = engine::Timers::Every(engine::Clock::Real, 1.0f, 1.0f, tick, this);
}

}  // namespace game
