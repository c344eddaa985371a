#pragma once
// Least form of the achievement manager: the achievements recommended to the player, of which there
// are none yet, so the map's toast never opens, and none can be claimed. Static; main thread only.
#include <vector>

namespace game {

class AchievementManager {
public:
    static inline std::vector<int> listIDRecomment;
    static bool CanClaimAchievement() { return false; }
};

}  // namespace game
