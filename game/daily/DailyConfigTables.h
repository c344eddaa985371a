/*
 * Groups the tables of the daily features by value and queues the loads that fill them. AddLoads
 * only appends numbered callbacks to the list it is given; a table keeps its default contents
 * until its callback runs and replaces it with the result of LoadLocalCfg.
 */
#pragma once
// This subsystem's start-up tables (the daily bonus, achievements, memories, patients, the season pass and
// the other daily tables): the configuration manager holds one of these and reads them under its own field
// names; each load keeps its place in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/daily/TableAchievement.h"
#include "game/daily/TableDailyBonus.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/daily/TableHappinessTask.h"
#include "game/daily/TableIDPatient.h"
#include "game/daily/TableItemGoalTaskWCB.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/TableMemory.h"
#include "game/daily/TablePatient.h"
#include "game/daily/TableRewardWCB.h"
#include "game/daily/TableSeasonPass.h"
#include "game/daily/TableSeasonPassQuest.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/daily/TableUnlockPatient.h"

namespace game {

struct DailyConfigTables {
    // DailyBonusManager::Rows hands out a reference to this table's rows, so running its load
    // again would invalidate references to single rows that callers still hold.
    TableDailyBonus tableDailyBonus;
    TableAchievement tableAchievement;
    TableMemory tableMemory;
    TablePatient tablePatient;
    TableUnlockPatient tableUnlockPatient;
    TableIDPatient tableIDPatient;
    TableSeasonPass tableSeasonPass;
    TableSeasonPassQuest tableSSPQuest;
    TableSeasonPassReward tableSSPReward;
    TableItemWCB tableItemWCB;
    TableItemGoalTaskWCB tableItemGoalTaskWCB;
    TableRewardWCB tableRewardWCB;
    TableHappinessTask tableHappinessTask;
    TableHappinessConfig tableHappinessConfig;

    // Each callback captures this, so the struct must stay alive at the same address until the
    // loads have run; after a move or copy they would still fill the old object.
    void AddLoads(ConfigLoads& loads) {
        // The numbers have gaps, such as 8 to 16, and closing them would shift these loads against
        // others ordered by the same numbers.
        loads.push_back({3, [this] { tableDailyBonus = TableDailyBonus::LoadLocalCfg(); }});
        loads.push_back({6, [this] { tableAchievement = TableAchievement::LoadLocalCfg(); }});
        loads.push_back({7, [this] { tableMemory = TableMemory::LoadLocalCfg(); }});
        loads.push_back({8, [this] { tablePatient = TablePatient::LoadLocalCfg(); }});
        loads.push_back({16, [this] { tableUnlockPatient = TableUnlockPatient::LoadLocalCfg(); }});
        loads.push_back({17, [this] { tableIDPatient = TableIDPatient::LoadLocalCfg(); }});
        loads.push_back({19, [this] { tableSeasonPass = TableSeasonPass::LoadLocalCfg(); }});
        loads.push_back({20, [this] { tableSSPQuest = TableSeasonPassQuest::LoadLocalCfg(); }});
        loads.push_back({23, [this] { tableSSPReward = TableSeasonPassReward::LoadLocalCfg(); }});
        loads.push_back({31, [this] { tableItemWCB = TableItemWCB::LoadLocalCfg(); }});
        loads.push_back({32, [this] { tableItemGoalTaskWCB = TableItemGoalTaskWCB::LoadLocalCfg(); }});
        loads.push_back({33, [this] { tableRewardWCB = TableRewardWCB::LoadLocalCfg(); }});
        loads.push_back({38, [this] { tableHappinessTask = TableHappinessTask::LoadLocalCfg(); }});
        loads.push_back({39, [this] { tableHappinessConfig = TableHappinessConfig::LoadLocalCfg(); }});
    }
};

}  // namespace game
