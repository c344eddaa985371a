#pragma once
// The drawing puzzles ("MiniGameDraw"), rows in play order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemGameDraw {
    int ID = 0;
    std::vector<int> RewardID;
    std::vector<int> RewardNum;
    int LevelUnlock = 0;
    std::string MapUnlock;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemGameDraw, ID, RewardID, RewardNum, LevelUnlock, MapUnlock)

class TableGameDraw {
public:
    static constexpr const char* TABLE_NAME = "MiniGameDraw";

    static TableGameDraw LoadLocalCfg();

    std::vector<ItemGameDraw> datas;
};

}  // namespace game
