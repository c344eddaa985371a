/*
 * Gathers the rows into `datas` in the reader's order; no index by level is built.
 */
#include "game/daily/TableUnlockPatient.h"

namespace game {

TableUnlockPatient TableUnlockPatient::LoadLocalCfg() {
    TableUnlockPatient table;
    for (auto& [key, row] : TableReader::Rows<UnlockPatientData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
