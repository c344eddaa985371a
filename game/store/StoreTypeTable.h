#pragma once
// The spend tiers ("TypeUser"): rows keyed by name, kept in file order; rows 1 and 2 are the
// thresholds of tiers 2 and 3.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct StoreItemType {
    std::string Name;
    int ID = 0;
    float Buy = 0;
};
GAME_TABLE_ROW(StoreItemType, Name, ID, Buy)

class StoreTypeTable {
public:
    static constexpr const char* TABLE_NAME = "TypeUser";

    static StoreTypeTable LoadLocalCfg();

    std::vector<StoreItemType> datas;
};

}  // namespace game
