#pragma once
// The care-scene levels ("MiniGame"), rows in file order (ids 1, 2, 3 ...).
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemMiniGameData {
    int ID = 0;
    int MiniGameLevel = 0;
    int Rank = 0;
    std::vector<int> RewardID;
    std::vector<int> RewardNum;
    int LevelUnlock = 0;
    int MapUnlock = 0;
    std::string Name;
};
GAME_TABLE_ROW(ItemMiniGameData, ID, MiniGameLevel, Rank, RewardID, RewardNum, LevelUnlock, MapUnlock, Name)

class TableItemMiniGame {
public:
    static constexpr const char* TABLE_NAME = "MiniGame";

    static TableItemMiniGame LoadLocalCfg();

    std::vector<ItemMiniGameData> datas;
};

}  // namespace game
