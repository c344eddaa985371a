#pragma once
// Complete outfits given as rewards ("FashionConfigReward"): outfit id -> the item ids of the outfit,
// one per slot.
#include <vector>

#include "game/core/TableMap.h"
#include "game/core/TableReader.h"

namespace game {

struct FashionConfigRewardData {
    int Reward = 0;
    std::vector<int> List_id;
};
GAME_TABLE_ROW(FashionConfigRewardData, Reward, List_id)

class TableFashionConfigReward {
public:
    static constexpr const char* TABLE_NAME = "FashionConfigReward";

    static TableMap<int, FashionConfigRewardData> LoadLocalCfg();
};

}  // namespace game
