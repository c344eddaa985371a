#pragma once
// This subsystem's start-up tables (the avatars, the wardrobe, its rewards and the rating rewards): the
// configuration manager holds one of these and reads them under its own field names; each load keeps its
// place in the manager's start-up order.
#include "game/core/ConfigLoads.h"
#include "game/profile/TableAvatar.h"
#include "game/profile/TableFashionConfigReward.h"
#include "game/profile/TableFashions.h"
#include "game/profile/TableRewardRate.h"

namespace game {

struct ProfileConfigTables {
    TableAvatar tableAvatar;
    FashionData tableFashions;
    TableMap<int, FashionConfigRewardData> tableFashionConfigReward;
    TableRewardRate tableRewardRate;

    void AddLoads(ConfigLoads& loads) {
        loads.push_back({2, [this] { tableAvatar = TableAvatar::LoadLocalCfg(); }});
        loads.push_back({11, [this] { tableFashions = TableFashions::LoadLocalCfg(); }});
        loads.push_back(
            {21, [this] { tableFashionConfigReward = TableFashionConfigReward::LoadLocalCfg(); }});
        loads.push_back({30, [this] { tableRewardRate = TableRewardRate::LoadLocalCfg(); }});
    }
};

}  // namespace game
