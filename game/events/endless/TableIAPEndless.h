#pragma once
// The paid boxes of the endless treasure train ("IAP_Treasure"), rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemIAPEndless {
    int ID = 0;
    std::string BundleID;
    float Price = 0;
};
GAME_TABLE_ROW(ItemIAPEndless, ID, BundleID, Price)

class TableIAPEndless {
public:
    static constexpr const char* TABLE_NAME = "IAP_Treasure";

    static TableIAPEndless LoadLocalCfg();

    std::vector<ItemIAPEndless> datas;
};

}  // namespace game
