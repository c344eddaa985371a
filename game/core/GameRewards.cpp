/*
 * Merges one reward list into another by reward type.
 */
#include "game/core/GameRewards.h"

#include <algorithm>

namespace game {

std::vector<GameRewardItem>& GameRewards::TotalGameReward(std::vector<GameRewardItem>& list1,
                                                          std::vector<GameRewardItem>& list2) {
    for (GameRewardItem& item : list1) {
        auto same = std::find_if(list2.begin(), list2.end(),
                                 [&](const GameRewardItem& r) { return r.type == item.type; });
        if (same == list2.end()) continue;
        // Only the first match is taken: a single 5 against 3 and 2 of its type becomes 8, and the
        // 2 is appended as its own entry.
        item.quantity += same->quantity;
        list2.erase(same);
    }
    list1.insert(list1.end(), list2.begin(), list2.end());
    return list1;
}

}  // namespace game
