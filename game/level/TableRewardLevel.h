#pragma once
// The extra rewards of the harder difficulties ("Reward_Difficult_Level"), rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemRewardLevel {
    int ID = 0;
    std::vector<int> ListIDreward;
    std::vector<int> NunReward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemRewardLevel, ID, ListIDreward, NunReward)

class TableRewardLevel {
public:
    static constexpr const char* TABLE_NAME = "Reward_Difficult_Level";

    static TableRewardLevel LoadLocalCfg();

    std::vector<ItemRewardLevel> datas;
};

}  // namespace game
