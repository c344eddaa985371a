/*
 * Reads the avatar table as one record, not keyed rows.
 */
#include "game/profile/TableAvatar.h"

namespace game {

TableAvatar TableAvatar::LoadLocalCfg() { return TableReader::Record<TableAvatar>(TABLE_NAME); }

}  // namespace game
