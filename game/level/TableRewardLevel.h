#pragma once
// What a level pays on top of its coins, by difficulty ("Reward_Difficult_Level"): rows in the order
// the file lists them (row 0 difficulty 1), whatever their keys. Loaded once by the configuration
// manager, which owns it; readers take the rows by reference.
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

    // Throws TableLoadError for a text that does not parse or a row with fewer amounts than types.
    static TableRewardLevel LoadLocalCfg();
    // Books a row into the level's reward counters: coins, gems, and keys only while the goal follows
    // the difficulty; other kinds are only shown.
    static void AddRewardLevel(const ItemRewardLevel& row);

    std::vector<ItemRewardLevel> datas;
};

}  // namespace game
