/*
 * Returns the reward record by value, so callers own it.
 */
#include "game/profile/TableRewardRate.h"

namespace game {

TableRewardRate TableRewardRate::LoadLocalCfg() { return TableReader::Record<TableRewardRate>(TABLE_NAME); }

}  // namespace game
