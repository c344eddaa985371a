#pragma once
// The pick-one offer's packs ("IAP_PickOneOffer", or "IAP_PickOneOfferIAA" for the IAA player
// segment): rows 1 to 3 are the single packs, row 4 the all-in-one pack, in file order. Least form:
// the rows as the offer reads them.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemPickOneOffer {
    int ID = 0;
    std::string Name;
    int Sale = 0;
    float Price = 0;
    std::string BundlePack;
    int Bonus = 0;
    int Time = 0;
    std::vector<int> ListRewardID;
    std::vector<int> ListReward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(ItemPickOneOffer, ID, Name, Sale, Price, BundlePack, Bonus, Time, ListRewardID, ListReward)

class TablePickOneOffer {
public:
    static constexpr const char* TABLE_NAME = "IAP_PickOneOffer";
    static constexpr const char* TABLE_NAME_IAA = "IAP_PickOneOfferIAA";

    // The table of the current player segment (GameSetting::_typeUser).
    static TablePickOneOffer LoadLocalCfg();
    static TablePickOneOffer LoadLocalCfg(const std::string& name);

    std::vector<ItemPickOneOffer> datas;
};

}  // namespace game
