#pragma once
// The great-deals packs per tier ("IAP_Offer_ABtest"): row n (from 1) belongs to tier n.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct TableGreatDealsItem {
    std::string Group;
    int TypeUI = 0;
    int IDPackDefault = 0;
    int IDPack1 = 0;
    int IDPack2 = 0;
    int IDPack3 = 0;
    int IDPackShop = 0;
};
GAME_TABLE_ROW(TableGreatDealsItem, Group, TypeUI, IDPackDefault, IDPack1, IDPack2, IDPack3, IDPackShop)

class TableGreatDealsABTest {
public:
    static constexpr const char* TABLE_NAME = "IAP_Offer_ABtest";

    static TableGreatDealsABTest LoadLocalCfg();

    std::vector<TableGreatDealsItem> datas;
};

}  // namespace game
