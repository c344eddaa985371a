/*
 * Reads the whole table as one record, the three day lists together.
 */
#include "game/daily/TableItemGoalTaskWCB.h"

namespace game {

TableItemGoalTaskWCB TableItemGoalTaskWCB::LoadLocalCfg() {
    return TableReader::Record<TableItemGoalTaskWCB>(TABLE_NAME);
}

}  // namespace game
