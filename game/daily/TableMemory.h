#pragma once
// The memory collection rows ("Memory"): the memories a row collects and its rewards, in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct MemoryItemData {
    int ID = 0;
    std::string Content;
    std::vector<int> ListMemory;
    std::vector<int> ListRewardType;
    std::vector<int> ListQuantity;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(MemoryItemData, ID, Content, ListMemory, ListRewardType, ListQuantity)

class TableMemory {
public:
    static constexpr const char* TABLE_NAME = "Memory";

    static TableMemory LoadLocalCfg();

    std::vector<MemoryItemData> datas;
};

}  // namespace game
