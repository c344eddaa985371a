/*
 * Reads the configuration record through TableReader, keeping no copy here.
 */
#include "game/core/TableGameConfig.h"

namespace game {

TableGameConfig TableGameConfig::LoadLocalCfg() { return TableReader::Record<TableGameConfig>(TABLE_NAME); }

}  // namespace game
