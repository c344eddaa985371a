/*
 * Fills the three quest lists from one object in one read.
 */
#include "game/daily/TableSeasonPassQuest.h"

namespace game {

TableSeasonPassQuest TableSeasonPassQuest::LoadLocalCfg() {
    return TableReader::Record<TableSeasonPassQuest>(TABLE_NAME);
}

}  // namespace game
