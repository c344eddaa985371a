#pragma once
// The thank-you-for-updating reward ("ThanksForUpdate", one record of two parallel lists: reward
// types and amounts; unlimited lives and boosters in minutes).
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemThankUpdate {
    std::vector<int> ListID;
    std::vector<int> ListReward;
};
GAME_TABLE_ROW(ItemThankUpdate, ListID, ListReward)

}  // namespace game
