#pragma once
// The boxes of the endless treasure train ("EventEndLessTreasure": key -> list of boxes). Each run
// shows one box drawn at random from each of the keys 1 and 2 and every box of the other keys, in the
// file's key order. Least form: the loader as the event reads it; the event's logic comes later.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableMap.h"
#include "game/core/TableReader.h"

namespace game {

struct ItemEndlessData {
    int ID = 0;
    std::string Type;
    int RewardBox = 0;
    std::vector<int> ListID;
    std::vector<int> Num;
    float Convert = 0;
    std::vector<GameRewardItem> Rewards;
    int IDTask = 0;
};
GAME_TABLE_ROW(ItemEndlessData, ID, Type, RewardBox, ListID, Num, Convert, IDTask)

class TableItemEndless {
public:
    static constexpr const char* TABLE_NAME = "EventEndLessTreasure";

    static TableItemEndless LoadLocalCfg();

    static inline TableMap<int, std::vector<ItemEndlessData>> dicEventEventenless;
    static inline std::vector<ItemEndlessData> Item;
};

}  // namespace game
