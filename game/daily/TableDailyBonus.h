#pragma once
// The daily bonus calendar ("DailyBonus"): one row per day 1..30 in file order, each with a first-cycle
// and a later-cycle reward list. Least form: the rows as the owning subsystem reads them; its logic comes
// with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct DailyBonusItemData {
    int Day = 0;
    std::vector<int> ListID;
    std::vector<int> ListReward;
    std::vector<int> ListID_2;
    std::vector<int> ListReward_2;
    std::vector<GameRewardItem> Rewards;
    std::vector<GameRewardItem> Rewards_2;
};
GAME_TABLE_ROW(DailyBonusItemData, Day, ListID, ListReward, ListID_2, ListReward_2)

class TableDailyBonus {
public:
    static constexpr const char* TABLE_NAME = "DailyBonus";

    static TableDailyBonus LoadLocalCfg();

    std::vector<DailyBonusItemData> datas;
};

}  // namespace game
