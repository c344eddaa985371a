#pragma once
// The welcome-back days ("WelcomeBack_Task"): one row per day, in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemWCBTask {
    int Day = 0;
    int Time = 0;
    int ID_Reward = 0;
    int Num_Reward = 0;
};
GAME_TABLE_ROW(ItemWCBTask, Day, Time, ID_Reward, Num_Reward)

class TableItemWCB {
public:
    static constexpr const char* TABLE_NAME = "WelcomeBack_Task";

    static TableItemWCB LoadLocalCfg();

    std::vector<ItemWCBTask> datas;
};

}  // namespace game
