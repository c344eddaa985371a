#pragma once
// The persistent manager of the start-up configuration tables: when it is created it loads the 51
// tables below, in this order, and keeps them for the whole run; almost every subsystem reads them
// through Instance(). A copy created by a later scene reloads into itself before its object goes.
// No clock; main thread only.
//
// The core tables are fields; every other table belongs to its subsystem (a `<Subsystem>ConfigTables`
// in that folder, assembled in game/GameConfigTables.cpp) and is reached here by reference under the
// same name, so this header includes no higher folder: a reader includes the table's own header.
//
// A table that cannot be found, deciphered or parsed stops the load there: the error (naming the
// table) is logged and kept in LoadError(), IsLoaded() stays false and the tables after it keep their
// empty defaults, so start-up can refuse to go on instead of running half-configured.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ConfigLoads.h"
#include "game/core/SingletonPersistent.h"
#include "game/core/TableConfigBoxReward.h"
#include "game/core/TableGameConfig.h"
#include "game/core/TableGameConfigABTest.h"
#include "game/core/TableGameConfigTypeDatabase.h"
#include "game/core/TableLevelUnlockFeature.h"
#include "game/core/TableMap.h"
#include "game/core/TableRewardConfig.h"
#include "game/core/TableRewardSmile.h"

namespace game {

class StoreTypeTable;
class TableAchievement;
class TableAvatar;
class TableDailyBonus;
class TableDontGiveUp;
class TableEventEmergencyRushReward;
class TableEventRacingGoal;
class TableEventRacingReward;
class TableFashionWeek;
class TableFashionWeekIAP;
class TableFashionWeekIAPEmerald;
class TableFashionWeekReward;
class TableGameDraw;
class TableGameMinigameEndLess;
class TableGamePullPin;
class TableGreatDealsABTest;
class TableHappinessConfig;
class TableHappinessTask;
class TableIAPEndless;
class TableIDPatient;
class TableItemEndless;
class TableItemGoalTaskWCB;
class TableItemMiniGame;
class TableItemMiniGameRun;
class TableItemWCB;
class TableMemory;
class TableOfferHoliday;
class TablePatient;
class TablePickOneOffer;
class TablePiggyBank;
class TableRewardDontGiveUp;
class TableRewardLevel;
class TableRewardRate;
class TableRewardWCB;
class TableSeasonPass;
class TableSeasonPassIAP;
class TableSeasonPassQuest;
class TableSeasonPassReward;
class TableSocial;
class TableStore;
class TableUnlockPatient;
class UpgradeData;
struct FashionConfigRewardData;
struct FashionData;
struct HospitalItemData;

class GameConfigManager final : public SingletonPersistent<GameConfigManager> {
    struct SubsystemTables;
    // First, so the references below bind to tables that already exist.
    std::unique_ptr<SubsystemTables> subsystems_;

public:
    GameConfigManager();
    ~GameConfigManager() override;

    const char* TypeName() const override { return "GameConfigManager"; }

    // Loads the 51 tables in order, storing each as soon as it is read. Throws TableLoadError at the
    // first table that fails; the tables before it are kept.
    void LoadLocalConfig();

    bool IsLoaded() const { return loaded_; }
    // Empty while nothing failed; otherwise "table \"<name>\": <reason>".
    const std::string& LoadError() const { return loadError_; }

    TableGameConfig tableGameConfig;                                   // 1
    TableAvatar& tableAvatar;                                          // 2
    TableDailyBonus& tableDailyBonus;                                  // 3
    StoreTypeTable& tableStoreType;                                    // 4
    TableStore& tableStore;                                            // 5
    TableAchievement& tableAchievement;                                // 6
    TableMemory& tableMemory;                                          // 7
    TablePatient& tablePatient;                                        // 8
    TablePiggyBank& tablePiggyBank;                                    // 9
    TableMap<int, std::vector<HospitalItemData>>& tableHospitals;      // 10
    FashionData& tableFashions;                                        // 11
    TableConfigBoxReward tableConfigBoxReward;                         // 12
    TableLevelUnlockFeature tableLevelUnlockFeature;                   // 13
    TableDontGiveUp& tableDontGiveUp;                                  // 14
    TableRewardConfig tableRewardConfig;                               // 15
    TableUnlockPatient& tableUnlockPatient;                            // 16
    TableIDPatient& tableIDPatient;                                    // 17
    TableSocial& tableSocial;                                          // 18
    TableSeasonPass& tableSeasonPass;                                  // 19
    TableSeasonPassQuest& tableSSPQuest;                               // 20
    TableMap<int, FashionConfigRewardData>& tableFashionConfigReward;  // 21
    TableGreatDealsABTest& tableGreatDealsABTest;                      // 22
    TableSeasonPassReward& tableSSPReward;                             // 23
    TableSeasonPassIAP& tableSeasonpassIAP;                            // 24
    TableItemMiniGame& tableLevelMinigame;                             // 25
    TableItemMiniGameRun& tableLevelMinigameRun;                       // 26
    TableGameDraw& tableGameDraw;                                      // 27
    TableGamePullPin& tableGamePullPin;                                // 28
    TableGameMinigameEndLess& tableGameMinigameEndLess;                // 29
    TableRewardRate& tableRewardRate;                                  // 30
    TableItemWCB& tableItemWCB;                                        // 31
    TableItemGoalTaskWCB& tableItemGoalTaskWCB;                        // 32
    TableRewardWCB& tableRewardWCB;                                    // 33
    TableItemEndless& tableEndless;                                    // 34
    TableIAPEndless& tableIAPEndless;                                  // 35
    TableEventRacingGoal& tableEventRacingGoal;                        // 36
    TableEventRacingReward& tableEventRacingReward;                    // 37
    TableHappinessTask& tableHappinessTask;                            // 38
    TableHappinessConfig& tableHappinessConfig;                        // 39
    TableRewardLevel& tableRewardLevel;                                // 40
    TableRewardDontGiveUp& tableRewardDontGiveUp;                      // 41
    TableOfferHoliday& tableOfferHoliday;                              // 42
    TableFashionWeek& tableFashionWeek;                                // 43
    TableFashionWeekReward& tableFashionWeekReward;                    // 44
    TableFashionWeekIAP& tableFashionWeekIAP;                          // 45
    TableFashionWeekIAPEmerald& tableFashionWeekIAPEmerald;            // 46
    TableEventEmergencyRushReward& tableEventEmergencyRushReward;      // 47
    TablePickOneOffer& tableRewardPickOneOffer;                        // 48
    TableGameConfigABTest tableGameConfigABTest;                       // 49
    TableGameConfigTypeDatabase tableGameConfigTypeDatabase;           // 50
    TableRewardSmile tableRewardSmile;                                 // 51

    // Not loaded at start: set by the level choices to the current hospital's upgrade table.
    UpgradeData& upgradeData;

protected:
    void Awake() override;
    void Start() override;

private:
    ConfigLoads LoadSteps();
    void AddSubsystemLoads(ConfigLoads& loads);

    bool loaded_ = false;
    std::string loadError_;
};

}  // namespace game
