#pragma once
// This subsystem's start-up tables (the level rewards): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/level/TableRewardLevel.h"

namespace game {

struct LevelConfigTables {
    TableRewardLevel tableRewardLevel;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({40, [this] { tableRewardLevel = TableRewardLevel::LoadLocalCfg(); }});
    }
};

}  // namespace game
