#pragma once
// The welcome-back reward ("WelcomeBack", one record): its rewards and the three bonus percentages
// with their durations. Least form: the record as the welcome-back event reads it.
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

class TableRewardWCB {
public:
    static constexpr const char* TABLE_NAME = "WelcomeBack";

    static TableRewardWCB LoadLocalCfg();

    std::vector<int> ID_Reward;
    std::vector<int> Num_Reward;
    int Extra_1 = 0;
    int Extra_2 = 0;
    int Extra_3 = 0;
    int Time_1 = 0;
    int Time_2 = 0;
    int Time_3 = 0;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(TableRewardWCB, ID_Reward, Num_Reward, Extra_1, Extra_2, Extra_3, Time_1, Time_2, Time_3)

}  // namespace game
