/*
 * Reads the A/B switch record through TableReader, with nothing kept here.
 */
#include "game/core/TableGameConfigABTest.h"

namespace game {

TableGameConfigABTest TableGameConfigABTest::LoadLocalCfg() {
    return TableReader::Record<TableGameConfigABTest>(TABLE_NAME);
}

}  // namespace game
