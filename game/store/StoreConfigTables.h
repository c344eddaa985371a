#pragma once
// This subsystem's start-up tables (the user tiers, the store and the season-pass purchases): the
// configuration manager holds one of these and reads them under its own field names; each load keeps its
// place in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/store/StoreTypeTable.h"
#include "game/store/TableSeasonPassIAP.h"
#include "game/store/TableStore.h"

namespace game {

struct StoreConfigTables {
    StoreTypeTable tableStoreType;
    TableStore tableStore;
    TableSeasonPassIAP tableSeasonpassIAP;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({4, [this] { tableStoreType = StoreTypeTable::LoadLocalCfg(); }});
        loads.push_back({5, [this] { tableStore = TableStore::LoadLocalCfg(); }});
        loads.push_back({24, [this] { tableSeasonpassIAP = TableSeasonPassIAP::LoadLocalCfg(); }});
    }
};

}  // namespace game
