#pragma once
// The achievements ("Achievement"): thresholds and gem rewards per level, rows in file order.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct AchievementItemData {
    int ID = 0;
    std::string Content;
    std::vector<int> ListLevel;
    std::vector<int> ListGemReward;
    int MaxLevel = 0;
    float percentDone = 0;
};
GAME_TABLE_ROW(AchievementItemData, ID, Content, ListLevel, ListGemReward, MaxLevel, percentDone)

class TableAchievement {
public:
    static constexpr const char* TABLE_NAME = "Achievement";

    static TableAchievement LoadLocalCfg();

    std::vector<AchievementItemData> datas;
};

}  // namespace game
