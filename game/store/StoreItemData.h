#pragma once
// One row of a store catalogue list (gem packs, offers, boosters ...): its product id, prices and
// rewards; `Rewards` is built at load from the parallel id and amount lists. Least form: the row as
// the store and the offers read it.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct StoreItemData {
    int ID = 0;
    std::string Name;
    int Sale = 0;
    float Price = 0;
    int PriceGem = 0;
    std::string Bundle;
    std::string OriginalBundle;
    std::vector<int> ListRewardID;
    std::vector<int> ListReward;
    int Time = 0;
    int TimeUp = 0;
    int TimeDown = 0;
    std::vector<GameRewardItem> Rewards;
    int Bonus = 0;
};
GAME_TABLE_ROW(StoreItemData, ID, Name, Sale, Price, PriceGem, Bundle, OriginalBundle, ListRewardID,
               ListReward, Time, TimeUp, TimeDown, Bonus)

}  // namespace game
