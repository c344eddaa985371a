/*
 * Reads the reward box record through TableReader and returns it by value.
 */
#include "game/core/TableConfigBoxReward.h"

namespace game {

TableConfigBoxReward TableConfigBoxReward::LoadLocalCfg() {
    return TableReader::Record<TableConfigBoxReward>(TABLE_NAME);
}

}  // namespace game
