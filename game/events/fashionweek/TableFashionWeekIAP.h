#pragma once
// The fashion week's packs for the player's spend tier ("IAPFashionWeek_Type1" to "_Type3"), rows in
// file order; the event uses the row at the position of its content id.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemDataFashionWeek {
    int ID = 0;
    std::string Name;
    int Sale1 = 0;
    int Sale2 = 0;
    float Price1 = 0;
    float Price2 = 0;
    std::string BundlePack1;
    std::string BundlePack2;
    std::vector<int> ListRewardIDPack1;
    std::vector<int> ListRewardPack1;
    std::vector<int> ListRewardIDPack2;
    std::vector<int> ListRewardPack2;
    std::vector<int> ListRewardIDPack3;
    std::vector<int> ListRewardPack3;
    int Time = 0;
    std::vector<GameRewardItem> RewardsPack1;
    std::vector<GameRewardItem> RewardsPack2;
    std::vector<GameRewardItem> RewardsPack3;
    int Bonus = 0;
};
GAME_TABLE_ROW(ItemDataFashionWeek, ID, Name, Sale1, Sale2, Price1, Price2, BundlePack1, BundlePack2,
               ListRewardIDPack1, ListRewardPack1, ListRewardIDPack2, ListRewardPack2, ListRewardIDPack3,
               ListRewardPack3, Time, Bonus)

class TableFashionWeekIAP {
public:
    static constexpr const char* TABLE_NAME = "IAPFashionWeek_Type";

    // The table of the current player's spend tier (the store's tiers, via the manager's tier table).
    static TableFashionWeekIAP LoadLocalCfg();
    static TableFashionWeekIAP LoadLocalCfg(int tier);

    std::vector<ItemDataFashionWeek> datas;
};

}  // namespace game
