/*
 * Holds one row of runner settings as plain numbers, and the table object that keeps the loaded
 * rows. Each member starts at zero, so a default-made row has zero speeds, chances and times. The
 * members are named a second time in the GAME_TABLE_ROW list, so a renamed or added field has to
 * be changed there too.
 */
#pragma once
// The ambulance runner's tuning ("MiniGameRun"); only the first row is used (game/minigames/run).
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemMiniGameRun {
    int maxRank = 0;
    float speedBackground = 0;
    float speedWay = 0;
    float speedItem = 0;
    float durationSpawnItem = 0;
    float percentDifficultType1 = 0;
    float percentDifficultType2 = 0;
    int maxItemDie = 0;
    int maxItemReward = 0;
    int rewardCoin = 0;
    int rewardHeart = 0;
    float percentDie = 0;
    float percentPoint = 0;
    float percentGem = 0;
    float percentCoin = 0;
    float percentBoostGP = 0;
    float percentBoostMiniGame = 0;
    float timeBoost = 0;
    float totalTime = 0;
    int gemRetry = 0;
    int rewardPointLose = 0;
};
GAME_TABLE_ROW(ItemMiniGameRun, maxRank, speedBackground, speedWay, speedItem, durationSpawnItem,
               percentDifficultType1, percentDifficultType2, maxItemDie, maxItemReward, rewardCoin,
               rewardHeart, percentDie, percentPoint, percentGem, percentCoin, percentBoostGP,
               percentBoostMiniGame, timeBoost, totalTime, gemRetry, rewardPointLose)

class TableItemMiniGameRun {
public:
    static constexpr const char* TABLE_NAME = "MiniGameRun";

    static TableItemMiniGameRun LoadLocalCfg();

    // Stays empty when the reader yields no rows, so check the size before taking the first one.
    std::vector<ItemMiniGameRun> datas;
};

}  // namespace game
