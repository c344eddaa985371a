#pragma once
// The smile rewards of the map ("Reward_Smile"): rows keyed by id, kept as a list in file order, each
// with its reward list built from the parallel id and amount columns.
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemRewardSmile {
    int ID = 0;
    std::vector<int> ListIDreward;
    std::vector<int> NunReward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemRewardSmile, ID, ListIDreward, NunReward)

class TableRewardSmile {
public:
    static constexpr const char* TABLE_NAME = "Reward_Smile";

    static TableRewardSmile LoadLocalCfg();

    std::vector<ItemRewardSmile> datas;
};

}  // namespace game
