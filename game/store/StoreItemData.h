#pragma once
// One row of a store catalogue list (gem packs, offers, boosters ...): its product id, prices and
// rewards; `Rewards` is built at load from the parallel id and amount lists.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

// The currency a buyer is short of.
enum class INSUFFICIENT_TYPE : int { COIN = 1, GEM = 2, USD = 3 };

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

    // Sets these fields in one call (the loaders fill rows field by field).
    void Data(int ID, std::string Name, int Sale, int PriceGem, std::string Bundle,
              std::vector<int> ListRewardID, std::vector<int> ListReward, float Price, int Time,
              std::vector<GameRewardItem> Rewards) {
        this->ID = ID;
        this->Name = std::move(Name);
        this->Sale = Sale;
        this->PriceGem = PriceGem;
        this->Bundle = std::move(Bundle);
        this->ListRewardID = std::move(ListRewardID);
        this->ListReward = std::move(ListReward);
        this->Price = Price;
        this->Time = Time;
        this->Rewards = std::move(Rewards);
    }
};
GAME_TABLE_ROW(StoreItemData, ID, Name, Sale, Price, PriceGem, Bundle, OriginalBundle, ListRewardID,
               ListReward, Time, TimeUp, TimeDown, Bonus)

}  // namespace game
