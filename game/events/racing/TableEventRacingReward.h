#pragma once
// The racing event's boxes ("Event_Racing_Reward", one object with the lists `Milestones` (box of
// milestone i + 1) and `TopBox` (box of final rank r at r - 1)). Least form: the rows as the event
// reads them.
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct EventRacingRewardData {
    int ID = 0;
    std::vector<int> List_Reward;
    std::vector<int> Num_Reward;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(EventRacingRewardData, ID, List_Reward, Num_Reward)

class TableEventRacingReward {
public:
    static constexpr const char* TABLE_NAME = "Event_Racing_Reward";

    static TableEventRacingReward LoadLocalCfg();

    std::vector<EventRacingRewardData> Milestones;
    std::vector<EventRacingRewardData> TopBox;
};
GAME_TABLE_ROW(TableEventRacingReward, Milestones, TopBox)

}  // namespace game
