#pragma once
// The season pass packs of the current month ("IAP_SSP" + the device's month 1..12, one object with
// the list `SeasonPass`).
#include <string>
#include <vector>

#include "game/store/StoreItemData.h"

namespace game {

class TableSeasonPassIAP {
public:
    static constexpr const char* kNamePrefix = "IAP_SSP";
    // The file last read; set by each load.
    static inline std::string TABLE_NAME = "IAP_SSP";

    static TableSeasonPassIAP LoadLocalCfg();
    static TableSeasonPassIAP LoadLocalCfg(int month);

    std::vector<StoreItemData> SeasonPass;
};
GAME_TABLE_ROW(TableSeasonPassIAP, SeasonPass)

}  // namespace game
