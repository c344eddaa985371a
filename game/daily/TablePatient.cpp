/*
 * Loads the groups, building `Rewards` from the two reward lists before each row is moved into
 * `datas`.
 */
#include "game/daily/TablePatient.h"

namespace game {

TablePatient TablePatient::LoadLocalCfg() {
    TablePatient table;
    for (auto& [key, row] : TableReader::Rows<PatientItemData>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListRewardType, row.ListQuantity);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
