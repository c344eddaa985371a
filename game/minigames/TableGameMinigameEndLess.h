#pragma once
// The endless-minigame hub entries per hospital ("MinigameEndlessItem"), rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemGameEndLess {
    int Hos = 0;
    std::vector<int> RewardID;
    std::vector<int> RewardNum;
    int StartGem = 0;
    std::vector<int> LevelUnlock;
    std::vector<int> NumFree;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemGameEndLess, Hos, RewardID, RewardNum, StartGem, LevelUnlock, NumFree)

class TableGameMinigameEndLess {
public:
    static constexpr const char* TABLE_NAME = "MinigameEndlessItem";

    static TableGameMinigameEndLess LoadLocalCfg();

    std::vector<ItemGameEndLess> datas;
};

}  // namespace game
