#pragma once
// The welcome-back task goals ("WelcomeBack_GoalTask", one object with the lists `Day1`, `Day2`,
// `Day3`; entry k - 1 is task kind k). Least form: the rows as the welcome-back event reads them.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemGoalTaskWCB {
    int ID = 0;
    int Goal = 0;
    std::string Name;
    std::string KeyI2;
};
GAME_TABLE_ROW(ItemGoalTaskWCB, ID, Goal, Name, KeyI2)

class TableItemGoalTaskWCB {
public:
    static constexpr const char* TABLE_NAME = "WelcomeBack_GoalTask";

    static TableItemGoalTaskWCB LoadLocalCfg();

    std::vector<ItemGoalTaskWCB> Day1;
    std::vector<ItemGoalTaskWCB> Day2;
    std::vector<ItemGoalTaskWCB> Day3;
};
GAME_TABLE_ROW(TableItemGoalTaskWCB, Day1, Day2, Day3)

}  // namespace game
