#pragma once
// The don't-give-up rewards by loss kind ("Reward_DontGiveUp"): six rows addressed by position.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemRewardDontGiveUp {
    int ID = 0;
    std::vector<int> ListIDReward;
    std::vector<int> NumReward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemRewardDontGiveUp, ID, ListIDReward, NumReward)

class TableRewardDontGiveUp {
public:
    static constexpr const char* TABLE_NAME = "Reward_DontGiveUp";

    static TableRewardDontGiveUp LoadLocalCfg();

    std::vector<ItemRewardDontGiveUp> datas;
};

}  // namespace game
