/*
 * Reads the feature unlock record through TableReader, keeping none here.
 */
#include "game/core/TableLevelUnlockFeature.h"

namespace game {

TableLevelUnlockFeature TableLevelUnlockFeature::LoadLocalCfg() {
    return TableReader::Record<TableLevelUnlockFeature>(TABLE_NAME);
}

}  // namespace game
