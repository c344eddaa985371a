#include "game/social/TableSocial.h"

namespace game {

TableSocial TableSocial::LoadLocalCfg() { return TableReader::Record<TableSocial>(TABLE_NAME); }

}  // namespace game
