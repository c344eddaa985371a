/*
 * Gathers the live-event tables in one struct and registers a loader for each of them. AddLoads
 * only queues closures; a table stays default-built until the start-up code runs its entry, after
 * which the event code reads it through the configuration manager.
 */
#pragma once
// This subsystem's start-up tables (the endless, racing, fashion-week and emergency-rush tables): the
// configuration manager holds one of these and reads them under its own field names; each load keeps its
// place in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/events/emergencyrush/TableEventEmergencyRushReward.h"
#include "game/events/endless/TableIAPEndless.h"
#include "game/events/endless/TableItemEndless.h"
#include "game/events/fashionweek/TableFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekIAP.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/events/fashionweek/TableFashionWeekReward.h"
#include "game/events/racing/TableEventRacingGoal.h"
#include "game/events/racing/TableEventRacingReward.h"

namespace game {

struct EventConfigTables {
    TableItemEndless tableEndless;
    TableIAPEndless tableIAPEndless;
    TableEventRacingGoal tableEventRacingGoal;
    TableEventRacingReward tableEventRacingReward;
    TableFashionWeek tableFashionWeek;
    // Filled at start-up from the default table, then replaced by DataFashionWeek::LoadData with
    // the track of the week's content id.
    TableFashionWeekReward tableFashionWeekReward;
    TableFashionWeekIAP tableFashionWeekIAP;
    TableFashionWeekIAPEmerald tableFashionWeekIAPEmerald;
    TableEventEmergencyRushReward tableEventEmergencyRushReward;

    // The closures keep `this`, so the struct must stay at its address until they have run; a copy
    // made earlier would not be filled.
    void AddLoads(ConfigLoads& loads) {
        loads.push_back({34, [this] { tableEndless = TableItemEndless::LoadLocalCfg(); }});
        loads.push_back({35, [this] { tableIAPEndless = TableIAPEndless::LoadLocalCfg(); }});
        loads.push_back({36, [this] { tableEventRacingGoal = TableEventRacingGoal::LoadLocalCfg(); }});
        loads.push_back({37, [this] { tableEventRacingReward = TableEventRacingReward::LoadLocalCfg(); }});
        // The places jump from 37 to 43, so entries from elsewhere can fall between; a new table
        // needs a place that fits the whole order.
        loads.push_back({43, [this] { tableFashionWeek = TableFashionWeek::LoadLocalCfg(); }});
        loads.push_back({44, [this] { tableFashionWeekReward = TableFashionWeekReward::LoadLocalCfg(); }});
        loads.push_back({45, [this] { tableFashionWeekIAP = TableFashionWeekIAP::LoadLocalCfg(); }});
        loads.push_back(
            {46, [this] { tableFashionWeekIAPEmerald = TableFashionWeekIAPEmerald::LoadLocalCfg(); }});
        loads.push_back(
            {47, [this] { tableEventEmergencyRushReward = TableEventEmergencyRushReward::LoadLocalCfg(); }});
    }
};

}  // namespace game
