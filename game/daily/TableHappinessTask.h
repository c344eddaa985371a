#pragma once
// The happiness task pools ("Event_Happines_Task", one object with a pool per slot: personal, quick
// and level-play tasks), each row with its rewards built from the parallel lists.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableReader.h"

namespace game {

struct HappinessTaskData {
    int ID = 0;
    int Goal = 0;
    std::vector<int> ID_Reward;
    std::vector<int> Num_Reward;
    std::string KeysI2;
    std::vector<GameRewardItem> Rewards;
};
GAME_TABLE_ROW(HappinessTaskData, ID, Goal, ID_Reward, Num_Reward, KeysI2)

class TableHappinessTask {
public:
    static constexpr const char* TABLE_NAME = "Event_Happines_Task";

    static TableHappinessTask LoadLocalCfg();

    std::vector<HappinessTaskData> PersonalTask;
    std::vector<HappinessTaskData> InGameQuickTasks;
    std::vector<HappinessTaskData> InGameNormalTasks;
};
GAME_TABLE_ROW(TableHappinessTask, PersonalTask, InGameQuickTasks, InGameNormalTasks)

}  // namespace game
