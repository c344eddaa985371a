/*
 * Loads the milestone rows in the reader's order, dropping their keys, so position alone
 * identifies them.
 */
#include "game/events/racing/TableEventRacingGoal.h"

namespace game {

TableEventRacingGoal TableEventRacingGoal::LoadLocalCfg() {
    TableEventRacingGoal table;
    for (auto& [key, row] : TableReader::Rows<EventRacingGoalData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
