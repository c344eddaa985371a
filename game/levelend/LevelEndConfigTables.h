#pragma once
// This subsystem's start-up tables (the keep-playing offers): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/levelend/TableDontGiveUp.h"

namespace game {

struct LevelEndConfigTables {
    TableDontGiveUp tableDontGiveUp;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({14, [this] { tableDontGiveUp = TableDontGiveUp::LoadLocalCfg(); }});
    }
};

}  // namespace game
