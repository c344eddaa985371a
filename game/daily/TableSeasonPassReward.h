#pragma once
// The season pass track of the current month ("SeasonPass_rewardT" + the device's month 1..12): one
// row per track level, in file order, with its gold and free rewards built from the parallel lists
// (the id list sets the count). The month is read once, at load.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct SSPRewardData {
    int Level = 0;
    int Point = 0;
    std::vector<int> Gold_id_reward;
    std::vector<int> Gold_reward;
    std::vector<int> Free_id_reward;
    std::vector<int> Free_reward;
    std::vector<GameRewardItem> GoldRewards;
    std::vector<GameRewardItem> FreeRewards;
    int AdsConfig = 0;
    int BuyLevel = 0;
};
GAME_TABLE_ROW(SSPRewardData, Level, Point, Gold_id_reward, Gold_reward, Free_id_reward, Free_reward,
               AdsConfig, BuyLevel)

class TableSeasonPassReward {
public:
    static constexpr const char* kNamePrefix = "SeasonPass_rewardT";
    // The file last read; set by each load.
    static inline std::string TABLE_NAME = "SeasonPass_reward";

    // The table of the device's current month.
    static TableSeasonPassReward LoadLocalCfg();
    static TableSeasonPassReward LoadLocalCfg(int month);

    std::vector<SSPRewardData> datas;
};

}  // namespace game
