#pragma once
// The reward pools of the map's ad box, mystery gift, key box, smile box and the social sign-in
// ("RewardConfig", one record): each a list of weighted coin, gem and booster rewards.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ConfigRewardData {
    std::string Random;
    int Coin = 0;
    int Gem = 0;
    int Boost = 0;
};
GAME_TABLE_ROW(ConfigRewardData, Random, Coin, Gem, Boost)

class TableRewardConfig {
public:
    static constexpr const char* TABLE_NAME = "RewardConfig";

    static TableRewardConfig LoadLocalCfg();

    std::vector<ConfigRewardData> AdsMap;
    std::vector<ConfigRewardData> Mystery;
    std::vector<ConfigRewardData> KeyReward;
    std::vector<ConfigRewardData> SmileReward;
    std::vector<ConfigRewardData> FaceBook;
};
GAME_TABLE_ROW(TableRewardConfig, AdsMap, Mystery, KeyReward, SmileReward, FaceBook)

}  // namespace game
