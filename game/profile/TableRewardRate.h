#pragma once
// The free reward of the rate popup ("FreeRewardRate", one record of two parallel lists; positions 0
// and 1 are used). Least form: the record as the rate popup reads it.
#include <vector>

#include "game/core/TableReader.h"

namespace game {

class TableRewardRate {
public:
    static constexpr const char* TABLE_NAME = "FreeRewardRate";

    static TableRewardRate LoadLocalCfg();

    std::vector<int> ListID;
    std::vector<int> RewardID;
};
GAME_TABLE_ROW(TableRewardRate, ListID, RewardID)

}  // namespace game
