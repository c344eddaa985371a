#pragma once
// Reward list arithmetic shared by the features that add up rewards (the racing event's milestones).
// Static, stateless.
#include <vector>

#include "game/core/GameRewardItem.h"

namespace game {

class GameRewards {
public:
    // Adds each reward of list2 into the first reward of list1 of the same type (removing it from
    // list2), appends what is left of list2 to list1 and returns list1. Both lists change in place.
    static std::vector<GameRewardItem>& TotalGameReward(std::vector<GameRewardItem>& list1,
                                                        std::vector<GameRewardItem>& list2);
};

}  // namespace game
