#pragma once
// The fashion week's emerald track ("FashionWeekReward" + content id): 15 levels in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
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

    static TableFashionWeekReward LoadLocalCfg();

    std::vector<FashionWeekData> datas;
};

}  // namespace game
