/*
 * Fills `datas` by moving in each row the reader yields and dropping its key.
 */
#include "game/daily/TableIDPatient.h"

namespace game {

TableIDPatient TableIDPatient::LoadLocalCfg() {
    TableIDPatient table;
    for (auto& [key, row] : TableReader::Rows<IDPatientData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
