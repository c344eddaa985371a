#pragma once
// Every fixed store of the player's save in one object, the store list that the full push walks, and
// the world-map and hospital stores made on first request. Owned by DataManager; main thread only.
#include <map>
#include <memory>
#include <vector>

#include "game/daily/DataAchievement.h"
#include "game/daily/DataHappinessTask.h"
#include "game/daily/DataSSPTask.h"
#include "game/daily/DataSeasonPass.h"
#include "game/daily/DataWelcomeBack.h"
#include "game/data/DataCommon.h"
#include "game/data/DataCurrency.h"
#include "game/data/DataDailyBonus.h"
#include "game/data/DataFashion.h"
#include "game/data/DataHospital.h"
#include "game/data/DataIAP.h"
#include "game/data/DataSocial.h"
#include "game/data/DataWorldmap.h"
#include "game/data/TableBoost.h"
#include "game/data/TableDevices.h"
#include "game/data/TableEndLess.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/emergencyrush/DataEmergencyRush.h"
#include "game/events/racing/DataEventRacing.h"

namespace game {

class DataModel {
public:
    DataModel();
    DataModel(const DataModel&) = delete;
    DataModel& operator=(const DataModel&) = delete;

    DataCommon common;
    DataCurrency currency;
    DataFashion fashion;
    DataSocial social;
    DataDailyBonus dailyBonus;
    TableDevices tableDevices;
    TableBoost tableBoost;
    DataIAP iap;
    DataAchievement achievement;
    DataManagerBase tutorial;
    DataManagerBase Devices;  // a second handle on tableDevices' entries, used by nothing else
    DataWelcomeBack welcomeBack;
    TableEndLess tableEndLess;
    DataSeasonPass seasonPass;
    DataSSPTask sspTask;
    DataEventRacing eventRacing;
    DataHappinessTask happiness;
    DataFashionWeek fashionWeek;
    DataEmergencyRush eventEmergencyRush;

    // The store list, in push order.
    const std::vector<DataManagerBase*>& listDatas() const { return listDatas_; }

    DataWorldmap& GetDataWorldmap(int idWorldmap);
    DataHospital& GetDataHospital(int id);
    const std::map<int, std::unique_ptr<DataWorldmap>>& dataWorldmapCurrency() const { return worldmaps_; }
    const std::map<int, std::unique_ptr<DataHospital>>& hospital() const { return hospitals_; }

    // Re-reads every store and every cached record map from the preference store (after a server
    // snapshot or the account's deletion). World-map and hospital stores are re-read in place, so a
    // reference kept by a screen sees the new save instead of writing an old one back.
    void LoadAllDatas();
    // Empties the maps of the listed stores in memory (nothing written) and re-reads the world maps.
    void ReloadDatas();

private:
    std::vector<DataManagerBase*> listDatas_;
    std::map<int, std::unique_ptr<DataWorldmap>> worldmaps_;
    std::map<int, std::unique_ptr<DataHospital>> hospitals_;
};

}  // namespace game
