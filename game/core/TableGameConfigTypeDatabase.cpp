/*
 * Reads the level-table variant record through TableReader and returns it whole.
 */
#include "game/core/TableGameConfigTypeDatabase.h"

namespace game {

TableGameConfigTypeDatabase TableGameConfigTypeDatabase::LoadLocalCfg() {
    return TableReader::Record<TableGameConfigTypeDatabase>(TABLE_NAME);
}

}  // namespace game
