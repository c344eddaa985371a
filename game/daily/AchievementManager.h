#pragma once
// Least form of the achievement manager: the achievements recommended to the player, of which there
// are none yet, so the map's toast never opens. Static; main thread only.
#include <vector>

namespace game {

class AchievementManager {
public:
    static inline std::vector<int> listIDRecomment;
};

}  // namespace game
