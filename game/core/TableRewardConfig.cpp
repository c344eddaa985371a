/*
 * Loads all reward pools as one record; a TableLoadError reaches the caller.
 */
#include "game/core/TableRewardConfig.h"

namespace game {

TableRewardConfig TableRewardConfig::LoadLocalCfg() {
    return TableReader::Record<TableRewardConfig>(TABLE_NAME);
}

}  // namespace game
