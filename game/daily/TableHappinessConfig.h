/*
 * Declares the day chest row and the table that holds the rows, filled by LoadLocalCfg.
 */
#pragma once
// The happiness track's day chests ("Event_Happines_config"), in day order.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct HappinessConfigData {
    int Day = 0;
    std::vector<int> BoxRewardID;
    std::vector<int> BoxReward;
    std::vector<GameRewardItem> Rewards;
};
// Rewards is left out because it is not read from the table; LoadLocalCfg builds it from the two
// lists.
GAME_TABLE_ROW(HappinessConfigData, Day, BoxRewardID, BoxReward)

class TableHappinessConfig {
public:
    static constexpr const char* TABLE_NAME = "Event_Happines_config";

    static TableHappinessConfig LoadLocalCfg();

    std::vector<HappinessConfigData> datas;
};

}  // namespace game
