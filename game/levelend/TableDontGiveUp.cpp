#include "game/levelend/TableDontGiveUp.h"

namespace game {

TableDontGiveUp TableDontGiveUp::LoadLocalCfg() { return TableReader::Record<TableDontGiveUp>(TABLE_NAME); }

}  // namespace game
