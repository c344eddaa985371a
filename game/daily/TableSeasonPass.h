/*
 * Holds the settings row, the mapping that lets the reader fill it, and the table that returns its
 * rows by value.
 */
#pragma once
// The season pass settings ("SeasonPass"); only the first row is used.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct SeasonPassData {
    int ID = 0;
    int MinPoint = 0;
    int MaxPoint = 0;
    int GemNextLevel = 0;
    int LevelNextGem = 0;
    int LevelNext_buy = 0;
    int CountdownSSP = 0;
    int UnlockDailyQuest = 0;
    int NumAdsOneTask = 0;
    int UnlockBonusPoint = 0;
    std::string Key_I2;
    int RewardSkin = 0;
    int MaxRankFree = 0;
    int MaxRankGold = 0;
};
// A new member has to be listed here as well, or it keeps its default after a load.
GAME_TABLE_ROW(SeasonPassData, ID, MinPoint, MaxPoint, GemNextLevel, LevelNextGem, LevelNext_buy,
               CountdownSSP, UnlockDailyQuest, NumAdsOneTask, UnlockBonusPoint, Key_I2, RewardSkin,
               MaxRankFree, MaxRankGold)

class TableSeasonPass {
public:
    static constexpr const char* TABLE_NAME = "SeasonPass";

    static TableSeasonPass LoadLocalCfg();

    // Check for an empty list before taking the first row.
    std::vector<SeasonPassData> datas;
};

}  // namespace game
