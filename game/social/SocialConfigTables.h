#pragma once
// This subsystem's start-up tables (the social rewards): the configuration
// manager holds one of these and reads them under its own field names; each load keeps its place
// in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/social/TableSocial.h"

namespace game {

struct SocialConfigTables {
    TableSocial tableSocial;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({18, [this] { tableSocial = TableSocial::LoadLocalCfg(); }});
    }
};

}  // namespace game
