#pragma once
// The emergency rush's rank rewards ("EventEmergencyRush", one object with the lists `TopBest` and
// `TopTotal`, one row per rank tier 0..4). Least form: the rows as the event reads them.
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct EventEmergencyRushRewardData {
    int ID = 0;
    std::vector<int> List_Reward;
    std::vector<int> Num_Reward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(EventEmergencyRushRewardData, ID, List_Reward, Num_Reward)

class TableEventEmergencyRushReward {
public:
    static constexpr const char* TABLE_NAME = "EventEmergencyRush";

    static TableEventEmergencyRushReward LoadLocalCfg();

    std::vector<EventEmergencyRushRewardData> TopBest;
    std::vector<EventEmergencyRushRewardData> TopTotal;
};
GAME_TABLE_ROW(TableEventEmergencyRushReward, TopBest, TopTotal)

}  // namespace game
