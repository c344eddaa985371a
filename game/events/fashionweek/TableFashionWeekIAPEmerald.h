/*
 * Declares the emerald pack row, which describes two packs side by side, and the table class that
 * loads the rows.
 */
#pragma once
// The fashion week's emerald packs ("IAPFashionWeekEmerald"): one row per spend tier.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemDataFashionWeekEmerald {
    int ID = 0;
    std::string Name;
    int Sale1 = 0;
    int Sale2 = 0;
    float Price1 = 0;
    float Price2 = 0;
    std::string BundlePack1;
    std::string BundlePack2;
    int Bonus1 = 0;
    int Bonus2 = 0;
    // Each pack's reward is a single number, not the id and amount lists of the other pack table,
    // so loading has no reward items to build.
    int RewardPack1 = 0;
    int RewardPack2 = 0;
    int Time = 0;
};
GAME_TABLE_ROW(ItemDataFashionWeekEmerald, ID, Name, Sale1, Sale2, Price1, Price2, BundlePack1, BundlePack2,
               Bonus1, Bonus2, RewardPack1, RewardPack2, Time)

class TableFashionWeekIAPEmerald {
public:
    static constexpr const char* TABLE_NAME = "IAPFashionWeekEmerald";

    static TableFashionWeekIAPEmerald LoadLocalCfg();

    std::vector<ItemDataFashionWeekEmerald> datas;
};

}  // namespace game
