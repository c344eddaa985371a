#pragma once
// The fashion week's emerald track ("FashionWeekReward" + content id): 15 levels in file order, row i
// being level i + 1. Start-up loads content 1; an accepted schedule loads its own content id.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct FashionWeekData {
    int Level = 0;
    int Point = 0;
    int Month = 0;
    std::vector<int> Id_reward;
    std::vector<int> Reward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(FashionWeekData, Level, Point, Month, Id_reward, Reward)

class TableFashionWeekReward {
public:
    static constexpr const char* TABLE_NAME = "FashionWeekReward1";

    static TableFashionWeekReward LoadLocalCfg() { return LoadLocalCfg(TABLE_NAME); }
    // Throws when the file is missing or unreadable.
    static TableFashionWeekReward LoadLocalCfg(const std::string& name);

    std::vector<FashionWeekData> datas;
};

}  // namespace game
