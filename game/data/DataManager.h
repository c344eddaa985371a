#pragma once
// The persistent owner of the player's progress: holds the data model, hands out the world-map and
// hospital stores, keeps each world map's coins with their analytics reports, the tutorial flags, the
// played-time counter (real time, every second) and the reset of daily counters on the game clock.
// A persistent singleton placed in the first scene; main thread only.
#include <map>
#include <string>

#include "engine/core/Timers.h"
#include "game/core/Enums.h"
#include "game/core/SingletonPersistent.h"
#include "game/data/DataModel.h"

namespace game {

class DataManager : public SingletonPersistent<DataManager> {
public:
    const char* TypeName() const override { return "DataManager"; }

    static DataManager* GetInstance() { return Instance(); }
    // Null while no manager exists.
    static DataModel* GetDataModel();

    DataCurrency& m_DataCurrency() { return dataModel.currency; }
    DataFashion& m_DataFashion() { return dataModel.fashion; }
    DataSocial& m_DataSocial() { return dataModel.social; }
    DataWelcomeBack& m_DataWCB() { return dataModel.welcomeBack; }
    DataModel& Model() { return dataModel; }

    DataWorldmap& GetDataWorldmap(int idWorldmap) { return dataModel.GetDataWorldmap(idWorldmap); }
    DataHospital& GetDataHospital(int Id) { return dataModel.GetDataHospital(Id); }
    DataHospital& GetDataRestaurantManagerForRest(int Id) { return dataModel.GetDataHospital(Id); }
    // The highest world-map id among the stores made so far; 1 when none is higher.
    int GetNewestMap() const;

    bool CheckBuyItemDeoco(int mapID, int itemId);
    bool GetItemDeocoUnlock(int mapID, int itemId);
    bool CheckShowItemDeoco(int hosID, int itemId);
    bool GetItemDecorUnlock(int hosID, int itemId);
    int GetOptionItemDeco(int idhos, int itemId);
    void SetItemDecorateData(int mapId, int option, int idItem);

    // Coins of a world map, with their reports. No floor: spenders test the balance first.
    void AddWorldmapCoin(int mapId, int value, const std::string& changeType, const std::string& detail,
                         TYPE_ECONOMY type, bool raiseEvents);
    void MinusWorldmapCoin(int mapId, int value, const std::string& changeType, const std::string& detail,
                           bool raiseEvents);
    void SetWorldmapCoin(int mapId, int value, const std::string& changeType, const std::string& detail,
                         bool raiseEvents);
    int GetWorldmapCoin(int mapId) { return GetDataWorldmap(mapId).CurrentCoin(); }

    int GetTutorial(const std::string& key);
    void SetTutorial(const std::string& key, int state);

    // One more second for the played-time achievement, now and then every real second.
    void RecordTimePlayed();
    // Runs the daily resets once per day of the game clock.
    void CheckResetNewDay();

protected:
    void Awake() override;

private:
    void ResetDailyCounters();

    DataModel dataModel;
    engine::TimerHandle playedTime_;
};

// The manager as the other subsystems name it.
class DataHelper {
public:
    static DataManager* dataManager() { return DataManager::GetInstance(); }
};

}  // namespace game
