/*
 * Loads the rescue offers as one record and maps a rescue kind to its row.
 */
#include "game/levelend/TableDontGiveUp.h"

namespace game {

TableDontGiveUp TableDontGiveUp::LoadLocalCfg() { return TableReader::Record<TableDontGiveUp>(TABLE_NAME); }

const DontGiveUpData& TableDontGiveUp::Row(DGU_TYPE type) const {
    switch (type) {
        case DGU_TYPE::NMT:
            return NMT;
        case DGU_TYPE::NMC:
            return NMC;
        case DGU_TYPE::NSC:
            return NSC;
        // Shares the default, so a stored number outside the enum still gets a valid row.
        case DGU_TYPE::PATIENCE:
        default:
            return Patient;
    }
}

}  // namespace game
